#include "engine/ui/UIScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

Rect UIScrollView::bounds() const {
    // A step of a drag asks for it while only the view itself moves, which leaves the
    // content where it was in the view's space: the kept measure answers.
    const GameObject* self = GetGameObject();
    return self ? CalculateRelativeWidgetBounds(*self) : Rect{};
}

void UIScrollView::MoveRelative(Vector3 relative) {
    GameObject* self = GetGameObject();
    UIPanel* p = panel();
    if (!self) return;
    // The clip region is in the panel's own space; the panel moves in its parent's, where a
    // scaled panel's offsets are scaled.
    const Vector3 scale = self->LocalScale();
    self->SetLocalPosition(self->LocalPosition() +
                           Vector3{relative.x * scale.x, relative.y * scale.y, relative.z * scale.z});
    if (p) {
        Vector2 offset = p->clipOffset();
        p->clipOffset({offset.x - relative.x, offset.y - relative.y});
    }
}

Vector2 UIScrollView::dragAmount() const { return DragAmountWithin(bounds()); }

Vector2 UIScrollView::DragAmountWithin(const Rect& b) const {
    UIPanel* p = panel();
    if (!p) return {};
    Vector4 clip = p->finalClipRegion();
    float viewLeft = clip.x - clip.z * 0.5f, viewTop = clip.y + clip.w * 0.5f;
    float spareX = b.width - clip.z, spareY = b.height - clip.w;
    float x = spareX > 0.f ? (viewLeft - b.x) / spareX : 0.f;
    float y = spareY > 0.f ? (b.yMax() - viewTop) / spareY : 0.f;
    return {std::clamp(x, 0.f, 1.f), std::clamp(y, 0.f, 1.f)};
}

void UIScrollView::SetDragAmount(float x, float y, bool) { MoveRelative(MoveToDragAmount(bounds(), x, y)); }

Vector3 UIScrollView::MoveToDragAmount(const Rect& b, float x, float y) const {
    UIPanel* p = panel();
    if (!p) return {};
    Vector4 clip = p->finalClipRegion();
    float viewLeft = clip.x - clip.z * 0.5f, viewTop = clip.y + clip.w * 0.5f;
    float spareX = std::max(0.f, b.width - clip.z), spareY = std::max(0.f, b.height - clip.w);
    float wantLeft = b.x + spareX * std::clamp(x, 0.f, 1.f);
    float wantTop = b.yMax() - spareY * std::clamp(y, 0.f, 1.f);
    return {movement == Movement::Vertical ? 0.f : viewLeft - wantLeft,
            movement == Movement::Horizontal ? 0.f : viewTop - wantTop, 0.f};
}

void UIScrollView::ResetPosition() { SetDragAmount(0.f, 0.f); }

Vector3 UIScrollView::RestrictOffset() const {
    if (!panel() || !restrictWithinPanel) return {};
    // Moving the view leaves its content where it was in the view's own space.
    const Rect b = bounds();
    const Vector2 amount = DragAmountWithin(b);
    return MoveToDragAmount(b, amount.x, amount.y);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 back = RestrictOffset();
    if (back.x == 0.f && back.y == 0.f) return false;
    GameObject* self = GetGameObject();
    if (instant) {
        MoveRelative(back);
        return true;
    }
    // The spring moves the panel's object in its parent's space, where its offsets are scaled.
    const Vector3 scale = self->LocalScale();
    SpringPanel* spring = SpringPanel::Begin(
        self, self->LocalPosition() + Vector3{back.x * scale.x, back.y * scale.y, back.z * scale.z},
        kSpringStrength);
    spring->onFinished = [this] {
        if (auto stopped = onStoppedMoving) stopped();
    };
    return true;
}

void UIScrollView::StopSpring() {
    if (auto* spring = GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void UIScrollView::Press(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        dragging_ = false;
        momentum_ = {};
        StopSpring();
        return;
    }
    if (!dragging_) return;
    dragging_ = false;
    if (onDragFinished) onDragFinished();
    if (dragEffect == DragEffect::None) momentum_ = {};
    // With the spring the content comes back from past an end; else a drag never took it there.
    const bool spring = dragEffect == DragEffect::MomentumAndSpring;
    if (RestrictWithinBounds(!spring) && spring) {
        momentum_ = {};
        return;
    }
    if (momentum_.x == 0.f && momentum_.y == 0.f && onStoppedMoving) onStoppedMoving();
}

bool UIScrollView::Stays() const {
    if (!disableDragIfFits || !panel()) return false;
    const Rect b = bounds();
    const Vector4 clip = panel()->finalClipRegion();
    return b.width <= clip.z && b.height <= clip.w;
}

void UIScrollView::Drag(Vector2 delta) {
    if (Stays()) return;
    if (!dragging_) {
        dragging_ = true;
        StopSpring();
        if (onDragStarted) onDragStarted();
    }
    // The finger's move on the screen, in the panel's own space.
    const Vector3 scale = GetGameObject() ? GetGameObject()->LossyScale() : Vector3::One();
    if (scale.x == 0.f || scale.y == 0.f) return;
    Vector3 move{movement == Movement::Vertical ? 0.f : delta.x / scale.x,
                 movement == Movement::Horizontal ? 0.f : delta.y / scale.y, 0.f};
    if (dragEffect != DragEffect::None) {
        const Vector3 step = move * (momentumAmount * 0.01f);
        momentum_ = momentum_ + (step - momentum_) * 0.5f;
    }
    MoveRelative(move);
    // Only the spring lets a drag pull the content past an end.
    if (dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void UIScrollView::Update() {
    if (momentum_.x == 0.f && momentum_.y == 0.f) return;
    const float kept = std::pow(kMomentumDecayPerSecond, Time::DeltaTime());
    // The content glides once the drag has ended; until then the momentum only fades.
    const bool held = pressed_ || dragging_;
    if (!held) {
        MoveRelative(momentum_ * (1.f - kept));
        if (onMomentumMove) onMomentumMove();
        // A glide that runs into an end stops there, or springs back from past it (the
        // spring reports the stop when it arrives).
        const bool spring = dragEffect == DragEffect::MomentumAndSpring;
        if (RestrictWithinBounds(!spring)) {
            momentum_ = {};
            if (!spring && onStoppedMoving) onStoppedMoving();
            return;
        }
    }
    momentum_ = momentum_ * kept;
    if (std::hypot(momentum_.x, momentum_.y) >= kMomentumStop) return;
    momentum_ = {};
    if (!held && onStoppedMoving) onStoppedMoving();
}

void UIScrollView::Scroll(float notches) {
    if (Stays()) return;
    const Vector3 scale = GetGameObject() ? GetGameObject()->LossyScale() : Vector3::One();
    if (scale.x == 0.f || scale.y == 0.f) return;
    // Turning up shows what lies above: the content moves down as a finger pulling it down
    // would move it (a horizontal list's content moves right).
    const float step = notches * kScrollStep;
    MoveRelative(movement == Movement::Horizontal ? Vector3{step / scale.x, 0.f, 0.f}
                                                  : Vector3{0.f, -step / scale.y, 0.f});
    RestrictWithinBounds();
    if (onStoppedMoving) onStoppedMoving();
}

void UIScrollView::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) { Press(MessageArgument(a, false)); });
    RegisterMessage("OnDrag", [this](const std::any& a) { Drag(MessageArgument(a, Vector2{})); });
    RegisterMessage("OnScroll", [this](const std::any& a) { Scroll(MessageArgument(a, 0.f)); });
}

UIScrollView* UIDragScrollView::Target() {
    if (!scrollView && GetGameObject()) scrollView = GetGameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.Get();
}

void UIDragScrollView::Awake() {
    RegisterMessage("OnPress", [this](const std::any& a) {
        if (UIScrollView* view = Target()) view->Press(MessageArgument(a, false));
    });
    RegisterMessage("OnDrag", [this](const std::any& a) {
        if (UIScrollView* view = Target()) view->Drag(MessageArgument(a, Vector2{}));
    });
    RegisterMessage("OnScroll", [this](const std::any& a) {
        if (UIScrollView* view = Target()) view->Scroll(MessageArgument(a, 0.f));
    });
}

} // namespace Vek::Engine
