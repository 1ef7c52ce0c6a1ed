/*
 * Moves an object toward a target by an exponential step per update. Begin finds or adds the
 * component and arms it; Update then runs until arrival and disables it.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Vek::Engine {
namespace {
// Closer than this (squared units) counts as arrived.
constexpr float kPositionArrivedSquared = 0.0001f;

float SquaredDistance(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
} // namespace

float SpringPosition::SpringLerp(float strength, float seconds) {
    if (strength <= 0.f || seconds <= 0.f) return 0.f;
    // Exponential decay makes the result independent of how time is sliced: at strength 10, one
    // step of 0.1 s covers about 0.632 of the way, as do two of 0.05 s.
    return 1.f - std::exp(-strength * seconds);
}

SpringPosition* SpringPosition::Begin(GameObject* object, Vector3 position, float strength) {
    if (!object) return nullptr;
    auto* spring = object->GetComponent<SpringPosition>();
    if (!spring) spring = object->AddComponent<SpringPosition>();
    spring->target = position;
    spring->strength = strength;
    // Retargeting drops the previous callback, so onFinished has to be set after Begin returns.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPosition::Update() {
    GameObject* object = GetGameObject();
    float seconds = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Vector3 current = worldSpace ? object->Position() : object->LocalPosition();
    Vector3 next = current + (target - current) * SpringLerp(strength, seconds);
    bool arrived = SquaredDistance(next, target) < kPositionArrivedSquared;
    if (arrived) next = target;
    if (worldSpace)
        object->SetPosition(next);
    else
        object->SetLocalPosition(next);
    if (!arrived) return;
    // Disabled before the callback, so a callback that calls Begin again leaves the spring
    // enabled. The callback runs from a copy because Begin clears onFinished.
    SetEnabled(false);
    if (auto finished = onFinished) finished();
}

} // namespace Vek::Engine
