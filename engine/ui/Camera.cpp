/*
 * Keeps a shared list of enabled cameras and converts between screen pixels and world points. The
 * conversions build on the camera's unit axes and on the half extents of the view at a depth, so
 * both projections share the same code and differ only in HalfExtentsAt.
 */
#include "engine/ui/Camera.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {
constexpr float kRadiansPerDegree = 0.017453292f;

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vector3 Normalized(Vector3 v) {
    float length = std::sqrt(Dot(v, v));
    // A zero vector is returned as it is, which avoids a division by zero.
    return length > 0.f ? v * (1.f / length) : v;
}

Vector2 Screen() {
    Vector2 size = UIRoot::ScreenSize();
    // At least one pixel each way, since the aspect and the conversions divide by these sizes.
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}
} // namespace

Camera* Camera::main() {
    // The list is in order of enabling, so among the active cameras the one enabled earliest wins.
    for (Camera* camera : EnabledCameras())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// loop's iterators.
const std::vector<Camera*>& Camera::all() { return EnabledCameras(); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }
// Erasing a camera that OnDisable already removed does nothing; this makes sure no pointer to a
// destroyed camera stays listed.
void Camera::OnDestroy() { std::erase(EnabledCameras(), this); }

Vector3 Camera::forward() const {
    const GameObject& o = *GetGameObject();
    // Subtracting the position removes the translation and normalizing removes the scale, leaving
    // only the direction.
    return Normalized(o.TransformPoint({0.f, 0.f, 1.f}) - o.Position());
}

Vector3 Camera::right() const {
    const GameObject& o = *GetGameObject();
    return Normalized(o.TransformPoint({1.f, 0.f, 0.f}) - o.Position());
}

Vector3 Camera::up() const {
    const GameObject& o = *GetGameObject();
    return Normalized(o.TransformPoint({0.f, 1.f, 0.f}) - o.Position());
}

float Camera::aspect() const {
    Vector2 screen = Screen();
    return screen.x / screen.y;
}

float Camera::DepthOf(Vector3 world) const { return Dot(world - GetGameObject()->Position(), forward()); }

Vector2 Camera::HalfExtentsAt(float z) const {
    // An orthographic view has the same size at any depth. In perspective it grows with z: 60
    // degrees at depth 10 gives a half height of about 5.77.
    float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * kRadiansPerDegree);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 size = Screen();
    Vector2 half = HalfExtentsAt(screen.z);
    float nx = screen.x / size.x * 2.f - 1.f; // -1 left .. 1 right
    float ny = 1.f - screen.y / size.y * 2.f; // -1 bottom .. 1 top
    return GetGameObject()->Position() + forward() * screen.z + right() * (nx * half.x) +
           up() * (ny * half.y);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Taking a point on each clip plane serves both projections: orthographic rays come out
    // parallel, perspective ones spread from the camera.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, Normalized(farPoint - nearPoint)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 offset = world - GetGameObject()->Position();
    float z = Dot(offset, forward());
    Vector2 half = HalfExtentsAt(z);
    // In perspective the extents are 0 at depth 0; such a point maps to the screen's centre
    // instead of dividing by zero. A negative z in the result tells that the point lies behind the
    // camera.
    float nx = half.x != 0.f ? Dot(offset, right()) / half.x : 0.f;
    float ny = half.y != 0.f ? Dot(offset, up()) / half.y : 0.f;
    Vector2 size = Screen();
    return {(nx + 1.f) * 0.5f * size.x, (1.f - ny) * 0.5f * size.y, z};
}

} // namespace Vek::Engine
