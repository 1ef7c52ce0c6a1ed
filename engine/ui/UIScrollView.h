#pragma once
// A scroll view moves the content under a clipping panel: dragging shifts the panel's
// object and the clip offset the other way, so the content slides under a fixed
// window. Children with UIDragScrollView forward their drags to it. On release the
// content glides on with the drag's momentum, slower each frame, until a press stops it
// or it runs into an end; with the spring, a drag may pull the content past an end and
// it springs back inside on release (or when a glide runs past the end).

#include "engine/scene/Component.h"
#include "engine/ui/UIDefs.h"

#include <functional>

namespace Vek::Engine {

class UIPanel;

class UIScrollView : public CloneableComponent<UIScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    // The glide left is multiplied by this each second it runs (or the finger holds still).
    static constexpr float kMomentumDecayPerSecond = 0.0001f;
    // A glide shorter than this (panel units) has ended.
    static constexpr float kMomentumStop = 0.01f;
    static constexpr float kSpringStrength = 13.f;

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // How far the content glides after the release, in percent of the last drag's step.
    float momentumAmount = 35.f;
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
    // The glide still ahead of the content, in the panel's own space.
    Vector3 momentum() const { return momentum_; }

    // Moves the content by an offset in the panel's own space (the clip offset follows).
    void MoveRelative(Vector3 relative);
    // Where the view stands inside the content, 0..1 on each axis (0 left / top).
    Vector2 dragAmount() const;
    void SetDragAmount(float x, float y, bool updateScrollbars = false);
    // Back to the content's start (left / top).
    void ResetPosition();
    // Pulls the content back inside the view, at once or (not instant) by a spring that
    // reports onStoppedMoving when it arrives; true when it had to move.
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
    void Update() override;

private:
    // True when the content fits the view and is not to be moved (disableDragIfFits).
    bool Stays() const;
    Vector2 DragAmountWithin(const Rect& contentBounds) const;
    // The move, in the panel's space, that sets the drag amount to (x, y).
    Vector3 MoveToDragAmount(const Rect& contentBounds, float x, float y) const;
    // The move that brings the content back inside the view (none when it is inside).
    Vector3 RestrictOffset() const;
    // Stops a spring that pulls the content back.
    void StopSpring();

    bool dragging_ = false;
    bool pressed_ = false;
    Vector3 momentum_{};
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
