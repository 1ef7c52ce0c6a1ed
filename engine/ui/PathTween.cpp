/*
 * Walks an object through a list of world points, spending a distance budget of speed times frame
 * time in each Update. Begin sets up or reuses the object's single tween, next_ marks the point
 * being approached, and Finish clears the path and sends the completion message. A path counts as
 * running while next_ is inside the list, so emptying the list is enough to stop it.
 */
#include "engine/ui/PathTween.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>
#include <numbers>

namespace Vek::Engine {
namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

} // namespace

PathTween* PathTween::Begin(GameObject* object, std::vector<Vector3> points, float unitsPerSecond,
                            bool orientToPath, GameObject* target, std::string onComplete) {
    if (!object) return nullptr;
    PathTween* tween = object->GetComponent<PathTween>();
    if (!tween) tween = object->AddComponent<PathTween>();
    tween->points_ = std::move(points);
    tween->next_ = 0;
    // A zero or negative speed would never arrive, so it becomes 1.
    tween->speed_ = unitsPerSecond > 0 ? unitsPerSecond : 1.f;
    tween->orient_ = orientToPath;
    tween->target_ = target;
    tween->onComplete_ = std::move(onComplete);
    tween->SetEnabled(true);
    // An empty path completes at once: the message goes out before Begin returns.
    if (tween->points_.empty()) tween->Finish();
    return tween;
}

void PathTween::StopOn(GameObject* object) {
    if (PathTween* tween = object ? object->GetComponent<PathTween>() : nullptr) {
        tween->points_.clear();
        tween->next_ = 0;
    }
}

void PathTween::Update() {
    if (!isRunning()) return;
    GameObject* self = GetGameObject();
    float travel = speed_ * Time::DeltaTime();
    while (isRunning()) {
        const Vector3 at = self->Position();
        const Vector3 to = points_[next_];
        const Vector3 gap = to - at;
        const float distance = Length(gap);
        // A point already reached gives no heading, so the angle is kept.
        if (orient_ && distance > 0.f) {
            Vector3 euler = self->LocalEulerAngles();
            // Heading from +z towards +x: a gap of (1, 0, 0) gives 90 degrees.
            euler.y = std::atan2(gap.x, gap.z) * kDegrees;
            self->SetLocalEulerAngles(euler);
        }
        if (distance > travel) {
            self->SetPosition(at + gap * (travel / distance));
            return;
        }
        self->SetPosition(to);
        // What is left carries on to the next point, so corners cost no time: with a travel of 1
        // and a point 0.4 away, 0.6 remains.
        travel -= distance;
        ++next_;
    }
    Finish();
}

void PathTween::Finish() {
    points_.clear();
    next_ = 0;
    if (GameObject* target = target_.Get(); target && !onComplete_.empty()) target->SendMessage(onComplete_);
}

void RotateAroundVertical(GameObject* object, Vector3 pivot, float degrees) {
    if (!object) return;
    const float radians = degrees / kDegrees;
    const Vector3 offset = object->Position() - pivot;
    const float c = std::cos(radians), s = std::sin(radians);
    // By 90 degrees an offset of (0, 0, 1) becomes (1, 0, 0), the same sense in which the y angle
    // grows.
    object->SetPosition(pivot + Vector3{offset.x * c + offset.z * s, offset.y, -offset.x * s + offset.z * c});
    Vector3 euler = object->LocalEulerAngles();
    euler.y += degrees;
    object->SetLocalEulerAngles(euler);
}

} // namespace Vek::Engine
