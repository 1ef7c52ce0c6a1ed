#pragma once
// A scroll view moves the content under a clipping panel: dragging shifts the panel's
// object and the clip offset the other way, so the content slides under a fixed
// window. Children with UIDragScrollView forward their drags to it.

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <functional>

namespace Vek::Engine {

class UIPanel;

class UIScrollView : public CloneableComponent<UIScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };

    Movement movement = Movement::Horizontal;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onStoppedMoving;
    std::function<void()> onMomentumMove;

    UIPanel* panel() const;
    // Bounds of the content in the panel's space; measured again only once something in the
    // content has moved, changed size, come or gone since the last measure.
    Rect bounds() const;
    bool isDragging() const { return dragging_; }

    // Moves the content by an offset in the panel's own space (the clip offset follows).
    void MoveRelative(Vector3 relative);
    // Where the view stands inside the content, 0..1 on each axis (0 left / top).
    Vector2 dragAmount() const;
    void SetDragAmount(float x, float y, bool updateScrollbars = false);
    // Back to the content's start (left / top).
    void ResetPosition();
    // Pulls the content back inside the view; true when it moved.
    bool RestrictWithinBounds(bool instant = true);

    // Pointer input, from UIDragScrollView or the scroll view's own collider.
    void Press(bool pressed);
    void Drag(Vector2 delta);
    // A wheel turned by `notches` (up positive): the content moves kScrollStep UI units
    // a notch along the view's movement (up the list, or to its left, for a turn
    // up), kept within the view.
    void Scroll(float notches);
    static constexpr float kScrollStep = 60.f;

protected:
    void Awake() override;

private:
    // True when the content fits the view and is not to be moved (disableDragIfFits).
    bool Stays() const;
    Vector2 DragAmountWithin(const Rect& contentBounds) const;
    void SetDragAmountWithin(const Rect& contentBounds, float x, float y);

    bool dragging_ = false;
};

class UIDragScrollView : public CloneableComponent<UIDragScrollView> {
public:
    Ref<UIScrollView> scrollView; // found among the parents when unset

protected:
    void Awake() override;

private:
    UIScrollView* Target();
};

} // namespace Vek::Engine
