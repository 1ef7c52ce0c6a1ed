/*
 * Eases a panel's object towards a target local position, a fraction of the remaining gap each
 * frame, then switches itself off and calls onFinished. Begin reuses the object's spring, so a new
 * target replaces the old one.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace Vek::Engine {
namespace {
// Closer than this (squared units) counts as arrived.
constexpr float kArrivedSquared = 0.0001f;
} // namespace

SpringPanel* SpringPanel::Begin(GameObject* panelObject, Vector3 position, float strength) {
    if (!panelObject) return nullptr;
    auto* spring = panelObject->GetComponent<SpringPanel>();
    if (!spring) spring = panelObject->AddComponent<SpringPanel>();
    spring->target = position;
    spring->strength = strength;
    // Drops the callback of an earlier run; callers set theirs after Begin returns.
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    GameObject* object = GetGameObject();
    const Vector3 current = object->LocalPosition();
    Vector3 next = current + (target - current) * SpringPosition::SpringLerp(strength, Time::DeltaTime());
    const Vector3 left = next - target;
    const bool arrived = left.x * left.x + left.y * left.y + left.z * left.z < kArrivedSquared;
    // Snaps within 0.01 units, since easing by fractions might never land exactly.
    if (arrived) next = target;
    const Vector3 move = next - current;
    // The clip offset is in the panel's own space, the position in its parent's.
    const Vector3 scale = object->LocalScale();
    // With a scale of 0.5, a move of 4 in the parent is 8 in the panel's own units.
    const Vector3 own{scale.x != 0.f ? move.x / scale.x : 0.f, scale.y != 0.f ? move.y / scale.y : 0.f, 0.f};
    if (auto* scrollView = object->GetComponent<UIScrollView>()) {
        scrollView->MoveRelative(own);
    } else {
        object->SetLocalPosition(next);
        if (auto* panel = object->GetComponent<UIPanel>()) {
            const Vector2 offset = panel->clipOffset();
            // Shifted against the move, so the clip window stays put while the content slides.
            panel->clipOffset({offset.x - own.x, offset.y - own.y});
        }
    }
    if (!arrived) return;
    SetEnabled(false);
    // Disabled first and called through a copy, so the callback may call Begin again, which
    // re-enables the spring and resets onFinished.
    if (auto finished = onFinished) finished();
}

} // namespace Vek::Engine
