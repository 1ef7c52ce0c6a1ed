/*
 * Turns press and drag messages into changes of the target's local position. Drag moves the target
 * at once and feeds momentum_, which Update spends once pressed_ is false; both go through
 * MoveTarget, which adds RestrictOffset's correction when asked to. A release past an edge under
 * the spring effect drops the momentum and hands the target to SpringPosition, so glide and spring
 * do not both move it.
 */
#include "engine/ui/UIDragObject.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vek::Engine {
namespace {

// The shift along one axis that brings [low, high] back over [viewLow, viewHigh]: a
// content larger than the view covers it, a smaller one stays inside it.
float Constrain(float low, float high, float viewLow, float viewHigh) {
    // With a view of [0, 100], content at [20, 170] covers it but leaves a gap at the low end, so
    // the shift is -20; content at [-10, 40] is smaller and is moved in by 10.
    const bool covers = high - low >= viewHigh - viewLow;
    if (covers ? low > viewLow : low < viewLow) return viewLow - low;
    if (covers ? high < viewHigh : high > viewHigh) return viewHigh - high;
    return 0.f;
}

} // namespace

GameObject* UIDragObject::Target() const {
    GameObject* moved = target.Get();
    return moved ? moved : GetGameObject();
}

void UIDragObject::Press(bool pressed) {
    pressed_ = pressed;
    GameObject* moved = Target();
    if (!moved) return;
    if (pressed) {
        momentum_ = {};
        if (auto* spring = moved->GetComponent<SpringPosition>()) spring->SetEnabled(false);
        return;
    }
    if (dragEffect == DragEffect::None) momentum_ = {};
    if (dragEffect != DragEffect::MomentumAndSpring) return;
    const Vector3 back = RestrictOffset();
    if (back.x == 0.f && back.y == 0.f) return;
    momentum_ = {};
    SpringPosition::Begin(moved, moved->LocalPosition() + back, kSpringStrength);
}

void UIDragObject::Drag(Vector2 delta) {
    GameObject* moved = Target();
    if (!moved) return;
    // The delta is in the UI root's units; the target moves in its parent's space.
    const UIRoot* root = GetGameObject()->GetComponentInParent<UIRoot>();
    // Two points are carried rather than one vector: their difference cancels the offsets of root
    // and parent and keeps scale and rotation. Under a parent scaled by 2 relative to the root, a
    // delta of 10 moves the target by 5.
    Vector3 from{}, to{delta.x, delta.y, 0.f};
    if (root) {
        from = root->GetGameObject()->TransformPoint(from);
        to = root->GetGameObject()->TransformPoint(to);
    }
    if (const GameObject* parent = moved->Parent()) {
        from = parent->InverseTransformPoint(from);
        to = parent->InverseTransformPoint(to);
    }
    const Vector3 move{to.x - from.x, to.y - from.y, 0.f};
    if (dragEffect != DragEffect::None) {
        const Vector3 step = move * (momentumAmount * 0.01f);
        // Goes halfway from the old momentum to this drag's step: at 35 percent, a move of 10 from
        // rest gives 1.75, and the same again at once 2.625.
        momentum_ = momentum_ + (step - momentum_) * 0.5f;
    }
    // With the spring the drag may pull past the edge: the release brings it back.
    MoveTarget(move, dragEffect != DragEffect::MomentumAndSpring);
}

void UIDragObject::Update() {
    if (momentum_.x == 0.f && momentum_.y == 0.f) return;
    // The power makes the decay independent of the frame rate: 0.1 seconds keeps about 0.398, as
    // do two frames of 0.05, and the target moves by the rest.
    const float kept = std::pow(kMomentumDecayPerSecond, Time::DeltaTime());
    if (!pressed_) {
        const Vector3 glide = momentum_ * (1.f - kept);
        const Vector3 pushed = MoveTarget(glide, true);
        // The glide ends on an edge it ran into.
        if (pushed.x != 0.f) momentum_.x = 0.f;
        if (pushed.y != 0.f) momentum_.y = 0.f;
    }
    // Decays under a held finger too, so a pause before the release shortens the glide.
    momentum_ = momentum_ * kept;
    if (std::hypot(momentum_.x, momentum_.y) < kMomentumStop) momentum_ = {};
}

Vector3 UIDragObject::MoveTarget(Vector3 move, bool restrict) {
    GameObject* moved = Target();
    moved->SetLocalPosition(moved->LocalPosition() + move);
    if (!restrict) return {};
    // Measured after the move, since it reads the content's current corners.
    const Vector3 back = RestrictOffset();
    if (back.x != 0.f || back.y != 0.f) moved->SetLocalPosition(moved->LocalPosition() + back);
    return back;
}

Vector3 UIDragObject::RestrictOffset() const {
    const GameObject* moved = Target();
    if (!restrictWithinPanel || !moved) return {};
    const UIWidget* content = contentRect.Get() ? contentRect.Get() : moved->GetComponent<UIWidget>();
    const GameObject* above = moved->Parent();
    const UIPanel* panel = panelRegion.Get() ? panelRegion.Get()
                           : above           ? above->GetComponentInParent<UIPanel>()
                                             : nullptr;
    if (!content || !panel) return {};
    constexpr float kFar = std::numeric_limits<float>::max();
    float left = kFar, right = -kFar, bottom = kFar, top = -kFar;
    for (Vector3 corner : content->worldCorners()) {
        // Corners and sides share the parent's space, so the result adds straight to a local
        // position.
        if (above) corner = above->InverseTransformPoint(corner);
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // Left, top, right and bottom of the panel's view, in the target's parent space.
    const auto sides = panel->GetSides(above);
    return {Constrain(left, right, sides[0].x, sides[2].x), Constrain(bottom, top, sides[3].y, sides[1].y),
            0.f};
}

void UIDragObject::RemapReferences(const CloneMap& map) {
    // An unset reference stays unset, so the copy falls back to its own objects.
    if (GameObject* moved = target.Get()) target = map.Map(moved);
    if (UIWidget* content = contentRect.Get()) contentRect = map.Map(content);
    if (UIPanel* panel = panelRegion.Get()) panelRegion = map.Map(panel);
}

void UIDragObject::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { Press(MessageArgument(a, false)); });
    RegisterMessage("OnDrag", [this](const std::any& a) { Drag(MessageArgument(a, Vector2{})); });
}

} // namespace Vek::Engine
