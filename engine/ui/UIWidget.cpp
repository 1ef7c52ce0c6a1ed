/*
 * Keeps a widget's rectangle, works out its corners and effective alpha, and lays it out from
 * anchors. Corners follow from size and pivot; UpdateAnchors takes the targets' world corners into
 * the parent's space and writes size and position back. Calling it with a target set starts the
 * following frame by frame, and Update ends that once no target is left. The size and pivot
 * setters report a layout change only when the value differs.
 */
#include "engine/ui/UIWidget.h"

#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {

// Negative sizes become 0. The early return matters for anchored widgets, which set their size
// every frame and would otherwise report a change each time.
void UIWidget::width(int value) {
    value = std::max(0, value);
    if (value == width_) return;
    width_ = value;
    if (GameObject* self = GetGameObject()) self->LayoutChanged();
}

void UIWidget::height(int value) {
    value = std::max(0, value);
    if (value == height_) return;
    height_ = value;
    if (GameObject* self = GetGameObject()) self->LayoutChanged();
}

void UIWidget::pivot(Pivot value) {
    if (value == pivot_) return;
    pivot_ = value;
    if (GameObject* self = GetGameObject()) self->LayoutChanged();
}

void UIWidget::SetDimensions(int w, int h) {
    width(w);
    height(h);
}

// The nearest widget or panel above supplies its own final alpha, so widget alphas multiply up the
// tree: 0.5 under 0.5 under 1 gives 0.25. A widget comes before a panel on the same object, and a
// panel on this object counts only when nothing above has either.
float UIWidget::finalAlpha() const {
    const GameObject* self = GetGameObject();
    for (const GameObject* above = self ? self->Parent() : nullptr; above; above = above->Parent()) {
        if (const UIWidget* widget = above->GetComponent<UIWidget>()) return color.a * widget->finalAlpha();
        if (const UIPanel* p = above->GetComponent<UIPanel>()) return color.a * p->finalAlpha();
    }
    const UIPanel* own = self ? self->GetComponent<UIPanel>() : nullptr;
    return color.a * (own ? own->finalAlpha() : 1.f);
}

UIPanel* UIWidget::panel() const {
    return GetGameObject() ? GetGameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

int UIWidget::drawCallRenderQueue() const {
    const UIPanel* owner = IsActiveAndEnabled() ? panel() : nullptr;
    return owner && owner->IsActiveAndEnabled() ? owner->finalRenderQueue : -1;
}

// With a pivot offset of (0.5, 0.5), a 100 by 40 widget runs from (-50, -20) to (50, 20). Callers
// rely on corners 0 and 2 being opposite.
std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 p = pivotOffset();
    float x0 = -p.x * static_cast<float>(width_), y0 = -p.y * static_cast<float>(height_);
    float x1 = x0 + static_cast<float>(width_), y1 = y0 + static_cast<float>(height_);
    return {Vector3{x0, y0, 0.f}, Vector3{x0, y1, 0.f}, Vector3{x1, y1, 0.f}, Vector3{x1, y0, 0.f}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    if (const GameObject* self = GetGameObject())
        for (Vector3& c : corners) c = self->TransformPoint(c);
    return corners;
}

Rect UIWidget::drawingRect() const {
    std::array<Vector3, 4> c = localCorners();
    float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    // A region from 0.25 to 0.75 across a width of 100 starts 25 in from the left and is 50 wide.
    return {c[0].x + w * drawRegion.x, c[0].y + h * drawRegion.y, w * (drawRegion.z - drawRegion.x),
            h * (drawRegion.w - drawRegion.y)};
}

bool UIWidget::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void UIWidget::SetAnchor(GameObject* target, int left, int bottom, int right, int top) {
    leftAnchor = {target, 0.f, left};
    bottomAnchor = {target, 0.f, bottom};
    rightAnchor = {target, 1.f, right};
    topAnchor = {target, 1.f, top};
    // With a null target the widget keeps its last place and size.
    if (target) UpdateAnchors();
}

std::array<Vector3, 4> WorldCornersOf(const GameObject& object) {
    if (const UIWidget* widget = object.GetComponent<UIWidget>()) return widget->worldCorners();
    if (const UIPanel* p = object.GetComponent<UIPanel>()) {
        std::array<Vector3, 4> sides = p->GetSides(nullptr);
        // left, top, right, bottom mid points -> corners
        return {Vector3{sides[0].x, sides[3].y, 0.f}, Vector3{sides[0].x, sides[1].y, 0.f},
                Vector3{sides[2].x, sides[1].y, 0.f}, Vector3{sides[2].x, sides[3].y, 0.f}};
    }
    // A point has no extent, so `relative` makes no difference to an edge anchored to it.
    Vector3 p = object.Position();
    return {p, p, p, p};
}

void UIWidget::UpdateAnchors() {
    GameObject* self = GetGameObject();
    if (!self || !isAnchored()) return;
    SetUpdating(*this, true); // followed every frame from now on
    GameObject* parent = self->Parent();
    // Edges are worked out in the parent's space, the one LocalPosition uses; without a parent,
    // world coordinates serve as they are.
    auto toParent = [parent](Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    std::array<Vector3, 4> own = localCorners();
    Vector3 pos = self->LocalPosition();
    float left = pos.x + own[0].x, right = pos.x + own[2].x, bottom = pos.y + own[0].y,
          top = pos.y + own[2].y;
    // An edge without a target keeps its present place, so anchoring the left alone resizes the
    // widget. Target edges at 0 and 200 with relative 1 and absolute -10 give 190.
    auto edge = [&](const AnchorPoint& a, bool horizontal, float current) {
        GameObject* target = a.target.Get();
        if (!target) return current;
        std::array<Vector3, 4> c = WorldCornersOf(*target);
        Vector3 lo = toParent(c[0]), hi = toParent(c[2]);
        float from = horizontal ? lo.x : lo.y, to = horizontal ? hi.x : hi.y;
        return from + (to - from) * a.relative + static_cast<float>(a.absolute);
    };
    left = edge(leftAnchor, true, left);
    right = edge(rightAnchor, true, right);
    bottom = edge(bottomAnchor, false, bottom);
    top = edge(topAnchor, false, top);
    // The size rounds to whole units while the position below uses the unrounded edges; edges that
    // cross give a size of 0 through the setters.
    int w = static_cast<int>(std::lround(right - left)), h = static_cast<int>(std::lround(top - bottom));
    SetDimensions(w, h);
    Vector2 p = pivotOffset();
    self->SetLocalPosition({left + p.x * (right - left), bottom + p.y * (top - bottom), pos.z});
}

void UIWidget::Update() {
    // Most widgets have no anchors: those leave the frame's list until UpdateAnchors finds
    // some, so a frame costs the anchored widgets, not every widget of the scene. An edge
    // given a target directly after that is followed from the next UpdateAnchors (SetAnchor
    // runs it); its offsets may change at any time.
    if (isAnchored())
        UpdateAnchors();
    else
        SetUpdating(*this, false);
}

// Passes each set target through the clone map; edges without one stay unanchored.
void UIWidget::RemapReferences(const CloneMap& map) {
    for (AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor})
        if (GameObject* target = a->target.Get()) a->target = map.Map(target);
}

} // namespace Vek::Engine
