/*
 * Lays out the children of a game object in rows, columns, snapped cells or around a circle.
 * Reposition is the central path: it collects the filtered and sorted children, computes and
 * applies their places, optionally shifts the grid into its panel, then calls onReposition. Start
 * runs it once and disables the component; a later repositionNow(true) enables it again, so that
 * Update does one layout and switches it off. AddChild and RemoveChild lay out at once instead of
 * waiting for a frame.
 */
#include "widgets/controls/UICircleGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Widgets {

using Engine::GameObject;
using Engine::Vector3;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest multiple of the cell: 130 with cell 50 is 2.6 cells, so 150. A cell of
// zero or less leaves the value alone, which also avoids dividing by zero.
float Snap(float value, float cell) { return cell > 0.f ? std::nearbyint(value / cell) * cell : value; }
} // namespace

void UICircleGrid::Init() {
    mInitDone = true;
    GameObject* parent = GetGameObject()->Parent();
    // The search begins at the parent, so a panel on the grid's own object is not asked for.
    // mPanel stays null when there is no parent, and ConstrainWithinPanel then does nothing.
    mPanel = parent ? parent->GetComponentInParent<Engine::UIPanel>() : nullptr;
}

void UICircleGrid::Start() {
    if (!mInitDone) Init();
    const bool smooth = animateSmoothly;
    // The first layout places children directly, without springs; the configured setting is put
    // back right after.
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UICircleGrid::repositionNow(bool value) {
    // Passing false does not cancel a pending request; only a layout clears the mark.
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

void UICircleGrid::Update() {
    Reposition();
    SetEnabled(false);
}

std::vector<GameObject*> UICircleGrid::GetChildList() const {
    std::vector<GameObject*> children;
    for (GameObject* child : GetGameObject()->Children())
        if (!hideInactive || child->ActiveSelf()) children.push_back(child);
    // Snapping depends on where each child already stands, not on its index, so the sort is
    // skipped and child order is kept.
    if (arrangement == Arrangement::CellSnap) return children;
    // The sort is stable: children with equal names or positions keep their child order, so
    // repeated layouts do not swap them.
    auto by = [&children](auto less) { std::stable_sort(children.begin(), children.end(), less); };
    switch (sorting) {
        case Sorting::Alphabetic:
            by([](GameObject* a, GameObject* b) { return a->Name() < b->Name(); });
            break;
        case Sorting::Horizontal:
            by([](GameObject* a, GameObject* b) { return a->LocalPosition().x < b->LocalPosition().x; });
            break;
        case Sorting::Vertical:
            by([](GameObject* a, GameObject* b) { return a->LocalPosition().y > b->LocalPosition().y; });
            break;
        case Sorting::Custom:
            // The callback takes precedence; the virtual Sort is used only when none is set, and
            // the base version leaves the order as it is.
            if (onCustomSort)
                by(onCustomSort);
            else
                const_cast<UICircleGrid*>(this)->Sort(children);
            break;
        case Sorting::None:
            break;
    }
    return children;
}

GameObject* UICircleGrid::GetChild(std::size_t index) const {
    // The index refers to the filtered and sorted list, not to the raw child order, and the list
    // is rebuilt on each call. GetIndex counts the same way.
    const std::vector<GameObject*> children = GetChildList();
    return index < children.size() ? children[index] : nullptr;
}

int UICircleGrid::GetIndex(const GameObject* child) const {
    const std::vector<GameObject*> children = GetChildList();
    const auto it = std::find(children.begin(), children.end(), child);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

void UICircleGrid::AddChild(GameObject* child, bool) {
    if (!child) return;
    child->SetParent(GetGameObject());
    Reposition();
}

bool UICircleGrid::RemoveChild(GameObject* child) {
    if (!child || child->Parent() != GetGameObject()) return false;
    // The child moves up to the grid's own parent before the layout, so the remaining children
    // close the gap.
    child->SetParent(GetGameObject()->Parent());
    Reposition();
    return true;
}

void UICircleGrid::Reposition() {
    if (!mInitDone) Init();
    ResetPosition(GetChildList());
    // Runs after the children are placed, because it measures the bounds of the grid's contents.
    if (keepWithinPanel) ConstrainWithinPanel();
    if (onReposition) onReposition();
}

void UICircleGrid::ResetPosition(const std::vector<GameObject*>& children) {
    mReposition = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    // Places are gathered first and applied in a second pass, since the pivot shift needs the
    // extent of the whole block.
    std::vector<Vector3> targets;
    targets.reserve(children.size());
    for (std::size_t j = 0; j < children.size(); ++j) {
        GameObject* child = children[j];
        Vector3 pos = child->LocalPosition();
        switch (arrangement) {
            case Arrangement::Circle: {
                // On a circle of radius cellHeight this angle spans an arc of cellWidth. With 100
                // and 400, neighbours are 0.25 radians apart and child 2 stands at 0.5.
                const float angle = cellWidth / cellHeight * static_cast<float>(j);
                pos = {cellHeight * std::cos(angle), cellHeight * std::sin(angle), pos.z};
                Vector3 euler = child->LocalEulerAngles();
                euler.z = angle * kDegreesPerRadian - 90.f;
                // The rotation is set at once, even when the position is left to a spring.
                child->SetLocalEulerAngles(euler);
                break;
            }
            case Arrangement::CellSnap:
                pos = {Snap(pos.x, cellWidth), Snap(pos.y, cellHeight), pos.z};
                break;
            case Arrangement::Horizontal:
                pos = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), pos.z};
                break;
            case Arrangement::Vertical:
                pos = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), pos.z};
                break;
        }
        targets.push_back(pos);
        // The largest indices are taken before x advances, so a line that is exactly full does not
        // count as an extra one. Five children with three per line give maxX 2 and maxY 1.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // With maxPerLine at zero or below x keeps growing and everything stays on one line.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot != Engine::Pivot::TopLeft) {
        const Engine::Vector2 po = Engine::PivotOffset(pivot);
        const bool rows = arrangement == Arrangement::Horizontal;
        // In Vertical x runs down and y across, so the two extents swap roles.
        const float m1 = static_cast<float>(rows ? maxX : maxY);
        const float m2 = static_cast<float>(rows ? maxY : maxX);
        const float fx = Lerp(0.f, cellWidth * m1, po.x);
        const float fy = Lerp(-cellHeight * m2, 0.f, po.y);
        for (Vector3& target : targets) target = {target.x - fx, target.y - fy, target.z};
    }
    for (std::size_t j = 0; j < children.size(); ++j) {
        if (!animateSmoothly) {
            children[j]->SetLocalPosition(targets[j]);
            continue;
        }
        Engine::SpringPosition* spring =
            Engine::SpringPosition::Begin(children[j], targets[j], kSpringStrength);
        spring->ignoreTimeScale = true;
    }
}

void UICircleGrid::ConstrainWithinPanel() {
    if (!mPanel || !mPanel->hasClipping()) return;
    // Shift the grid so that its block lies inside the panel's clip region.
    GameObject* self = GetGameObject();
    GameObject* panelObject = mPanel->GetGameObject();
    const Engine::Rect bounds = Engine::CalculateRelativeWidgetBounds(*self);
    const Vector3 origin = panelObject->InverseTransformPoint(self->Position());
    const Engine::Vector4 clip = mPanel->finalClipRegion();
    // The clip region holds its centre in x and y and its full size in z and w, hence the halves.
    const float left = clip.x - clip.z / 2.f, right = clip.x + clip.z / 2.f;
    const float bottom = clip.y - clip.w / 2.f, top = clip.y + clip.w / 2.f;
    auto fit = [](float lo, float hi, float min, float max) {
        // Gives the shift that brings an overhanging edge back: lo -120 against min -100 yields
        // 20. When both sides overhang, the low edge wins, so left and bottom are aligned.
        return lo < min ? min - lo : hi > max ? max - hi : 0.f;
    };
    const float dx = fit(origin.x + bounds.x, origin.x + bounds.xMax(), left, right);
    const float dy = fit(origin.y + bounds.y, origin.y + bounds.yMax(), bottom, top);
    const Vector3 pos = self->LocalPosition();
    self->SetLocalPosition({pos.x + dx, pos.y + dy, pos.z});
}

} // namespace Vek::Module::Widgets
