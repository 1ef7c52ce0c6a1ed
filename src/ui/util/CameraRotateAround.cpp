/*
 * Moves the camera on a horizontal circle around the target: enabling swings it out by angle in
 * one step, and each update turns it back a little, scaled by frame time.
 */
#include "ui/util/CameraRotateAround.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace Vek::Utils {

// Position and yaw turn by the same amount, so the pivot keeps its place in the view; height is
// unchanged. At 90 degrees an offset of (0, -10) in x and z becomes (-10, 0).
void CameraRotateAround::RotateAround(Engine::GameObject& object, Engine::Vector3 pivot, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Engine::Vector3 p = object.Position();
    const float dx = p.x - pivot.x, dz = p.z - pivot.z;
    // Positive angles turn clockwise seen from above, as the yaw does.
    object.SetPosition({pivot.x + dx * c + dz * s, p.y, pivot.z - dx * s + dz * c});
    Engine::Vector3 euler = object.LocalEulerAngles();
    euler.y += degrees;
    object.SetLocalEulerAngles(euler);
}

void CameraRotateAround::Awake() {
    if (Engine::GameObject* camera = cam.Get()) rot = camera->LocalEulerAngles();
}

void CameraRotateAround::OnEnable() {
    Engine::GameObject* camera = cam.Get();
    Engine::GameObject* pivot = target.Get();
    if (camera && pivot) RotateAround(*camera, pivot->Position(), angle);
}

void CameraRotateAround::Update() {
    Engine::GameObject* camera = cam.Get();
    Engine::GameObject* pivot = target.Get();
    if (camera == nullptr || pivot == nullptr) return;
    const float yaw = camera->LocalEulerAngles().y;
    // Turning back goes on while the yaw lies between the start and the full swing, so the first
    // step below rot.y ends it. The default values take about 60 / 25 = 2.4 seconds.
    if (yaw >= rot.y && yaw <= rot.y + angle)
        RotateAround(*camera, pivot->Position(), -speed * Engine::Time::DeltaTime());
}

} // namespace Vek::Utils
