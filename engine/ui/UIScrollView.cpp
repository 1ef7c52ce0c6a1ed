#include "engine/ui/UIScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>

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

void UIScrollView::SetDragAmount(float x, float y, bool) { SetDragAmountWithin(bounds(), x, y); }

void UIScrollView::SetDragAmountWithin(const Rect& b, float x, float y) {
    UIPanel* p = panel();
    if (!p) return;
    Vector4 clip = p->finalClipRegion();
    float viewLeft = clip.x - clip.z * 0.5f, viewTop = clip.y + clip.w * 0.5f;
    float spareX = std::max(0.f, b.width - clip.z), spareY = std::max(0.f, b.height - clip.w);
    float wantLeft = b.x + spareX * std::clamp(x, 0.f, 1.f);
    float wantTop = b.yMax() - spareY * std::clamp(y, 0.f, 1.f);
    Vector3 move{movement == Movement::Vertical ? 0.f : viewLeft - wantLeft,
                 movement == Movement::Horizontal ? 0.f : viewTop - wantTop, 0.f};
    MoveRelative(move);
}

void UIScrollView::ResetPosition() { SetDragAmount(0.f, 0.f); }

bool UIScrollView::RestrictWithinBounds(bool) {
    UIPanel* p = panel();
    if (!p || !restrictWithinPanel) return false;
    Vector2 before = p->clipOffset();
    // Moving the view leaves its content where it was in the view's own space.
    const Rect b = bounds();
    Vector2 amount = DragAmountWithin(b);
    SetDragAmountWithin(b, amount.x, amount.y);
    return !(p->clipOffset() == before);
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        dragging_ = false;
        return;
    }
    if (dragging_) {
        dragging_ = false;
        RestrictWithinBounds();
        if (onDragFinished) onDragFinished();
        if (onStoppedMoving) onStoppedMoving();
    }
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
        if (onDragStarted) onDragStarted();
    }
    // The finger's move on the screen, in the panel's own space.
    const Vector3 scale = GetGameObject() ? GetGameObject()->LossyScale() : Vector3::One();
    if (scale.x == 0.f || scale.y == 0.f) return;
    Vector3 move{movement == Movement::Vertical ? 0.f : delta.x / scale.x,
                 movement == Movement::Horizontal ? 0.f : delta.y / scale.y, 0.f};
    MoveRelative(move);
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
