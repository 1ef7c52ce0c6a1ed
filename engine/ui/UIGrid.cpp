#include "engine/ui/UIGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Vek::Engine {
namespace {
std::vector<GameObject*> LayoutChildren(const GameObject* self, bool hideInactive) {
    if (!self) return {};
    if (!hideInactive) return self->Children();
    const auto active = self->ActiveChildren();
    return {active.begin(), active.end()};
}
} // namespace

std::vector<GameObject*> UIGrid::GetChildList() const {
    return LayoutChildren(GetGameObject(), hideInactive);
}

void UIGrid::Reposition() {
    repositionNow = false;
    const std::vector<GameObject*> children = GetChildList();
    if (arrangement == Arrangement::CellSnap) {
        // Halves round to even, so a child exactly between two cells goes the same way each time.
        auto snap = [](float value, float cell) {
            return cell > 0.f ? std::nearbyint(value / cell) * cell : value;
        };
        for (GameObject* child : children) {
            Vector3 pos = child->LocalPosition();
            child->SetLocalPosition({snap(pos.x, cellWidth), snap(pos.y, cellHeight), pos.z});
        }
    } else {
        int x = 0, y = 0, maxX = 0, maxY = 0;
        for (GameObject* child : children) {
            Vector3 pos = child->LocalPosition();
            if (arrangement == Arrangement::Horizontal)
                child->SetLocalPosition(
                    {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), pos.z});
            else
                child->SetLocalPosition(
                    {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), pos.z});
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        }
        if (pivot != Pivot::TopLeft && !children.empty()) {
            // Columns and rows of the block: lines run along x for Horizontal, along y for Vertical.
            const bool rows = arrangement == Arrangement::Horizontal;
            const float columns = static_cast<float>(rows ? maxX : maxY);
            const float lines = static_cast<float>(rows ? maxY : maxX);
            const Vector2 po = PivotOffset(pivot);
            const float fx = cellWidth * columns * po.x;
            const float fy = -cellHeight * lines * (1.f - po.y);
            for (GameObject* child : children) {
                Vector3 pos = child->LocalPosition();
                child->SetLocalPosition({pos.x - fx, pos.y - fy, pos.z});
            }
        }
    }
    if (onReposition) onReposition();
}

void UIGrid::LateUpdate() {
    if (repositionNow) Reposition();
}

namespace {

using Measure = GameObject::MeasuredBounds;
using Box = GameObject::LayoutBox;

void Include(Box& box, float x, float y) {
    if (!box.any) {
        box.minX = box.maxX = x;
        box.minY = box.maxY = y;
        box.any = true;
        return;
    }
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

bool IsTurned(const GameObject& object) { return !(object.LocalEulerAngles() == Vector3::Zero()); }

// Each corner of the object's own widgets, in the object's space.
template <class Visit>
void EachOwnWidgetCorner(const GameObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const auto* widget = dynamic_cast<const UIWidget*>(object.ComponentAt(i)))
            for (Vector3 corner : widget->localCorners()) visit(corner);
}

// Every widget corner of the active subtree at `object`, carried into `space` point by point:
// a turned box is no box in the space above, so below a turn nothing kept can be used.
void IncludeCorners(Box& box, const GameObject& object, const GameObject& space) {
    EachOwnWidgetCorner(object, [&](Vector3 corner) {
        const Vector3 at = object.TransformPointTo(corner, &space);
        Include(box, at.x, at.y);
    });
    for (const GameObject* child : object.ActiveChildren())
        if (child->ActiveInHierarchy()) IncludeCorners(box, *child, space);
}

// One axis of a child's box in its parent's space, as TransformPointTo carries a point: scaled,
// then moved. Rounding keeps the order of values, so the ends map to the ends (swapped by a
// mirroring scale) and the result is the box of the carried corners to the last bit.
void CarryAxis(float lo, float hi, float scale, float offset, float& outLo, float& outHi) {
    const float a = lo * scale + offset, b = hi * scale + offset;
    outLo = std::min(a, b);
    outHi = std::max(a, b);
}

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// One edge of a kept box meets one part's value there, as Include does (the edge stays on a
// tie). False where the order of the parts would decide the bits (a zero of the other sign, a
// NaN): there only a measure of all parts in order answers.
bool Meet(float& edge, std::uint32_t& at, float value, bool lower) {
    if (SameBits(edge, value)) {
        ++at;
        return true;
    }
    if (lower ? value < edge : value > edge) {
        edge = value;
        at = 1;
        return true;
    }
    return !(value == edge || value != value || edge != edge);
}

void Leave(float edge, std::uint32_t& at, float value) {
    if (SameBits(edge, value)) --at;
}

// Adds a part (the own widgets' box, or a child's box carried into this space) to `box`; false
// when the counts of `box` can no longer be known.
bool AddPart(Measure& box, const Box& part) {
    if (!part.any) return true;
    if (!box.any) {
        box.any = true;
        box.minX = part.minX;
        box.minY = part.minY;
        box.maxX = part.maxX;
        box.maxY = part.maxY;
        box.atMinX = box.atMinY = box.atMaxX = box.atMaxY = 1;
        return !(part.minX != part.minX || part.minY != part.minY || part.maxX != part.maxX ||
                 part.maxY != part.maxY);
    }
    // Each edge is met, even after a failure, so the box is the one Include builds.
    const bool minX = Meet(box.minX, box.atMinX, part.minX, true);
    const bool minY = Meet(box.minY, box.atMinY, part.minY, true);
    const bool maxX = Meet(box.maxX, box.atMaxX, part.maxX, false);
    const bool maxY = Meet(box.maxY, box.atMaxY, part.maxY, false);
    return minX && minY && maxX && maxY;
}

void RemovePart(Measure& box, const Box& part) {
    if (!part.any || !box.any) return;
    Leave(box.minX, box.atMinX, part.minX);
    Leave(box.minY, box.atMinY, part.minY);
    Leave(box.maxX, box.atMaxX, part.maxX);
    Leave(box.maxY, box.atMaxY, part.maxY);
}

bool EveryEdgeHeld(const Measure& box) {
    return !box.any || (box.atMinX > 0 && box.atMinY > 0 && box.atMaxX > 0 && box.atMaxY > 0);
}

const Measure& MeasureOf(const GameObject& object, std::uint64_t epoch);

// What `child` adds to the box of `space`, its parent.
Box PartOf(const GameObject& child, const GameObject& space, std::uint64_t epoch) {
    Box part;
    if (!child.ActiveInHierarchy()) return part;
    if (IsTurned(child)) {
        IncludeCorners(part, child, space);
        return part;
    }
    const Measure& inner = MeasureOf(child, epoch);
    if (!inner.any) return part;
    const Vector3 scale = child.LocalScale(), at = child.LocalPosition();
    float minX, maxX, minY, maxY;
    CarryAxis(inner.minX, inner.maxX, scale.x, at.x, minX, maxX);
    CarryAxis(inner.minY, inner.maxY, scale.y, at.y, minY, maxY);
    Include(part, minX, minY);
    Include(part, maxX, maxY);
    return part;
}

Measure MeasureAll(const GameObject& object, std::uint64_t epoch) {
    // A changed child now inactive is passed over below: what it added last goes now.
    for (const GameObject* child : object.LayoutChangedChildren()) child->Placed() = {};
    Box own;
    EachOwnWidgetCorner(object, [&own](Vector3 corner) { Include(own, corner.x, corner.y); });
    Measure box;
    bool counted = AddPart(box, own);
    // Only the children active in themselves can place anything: a list that keeps most of its
    // rows inactive costs the rows that are not.
    for (const GameObject* child : object.ActiveChildren()) {
        Box& placed = child->Placed();
        placed = PartOf(*child, object, epoch);
        counted = AddPart(box, placed) && counted;
    }
    box.counted = counted;
    return box;
}

// The kept box with only the changed children measured again: each one's old part leaves and
// its new part comes. Where an edge is no longer reached by any part, the box may shrink
// there, and nothing short of measuring all the parts tells how far.
bool MeasureChanged(const GameObject& object, std::uint64_t epoch, Measure& box) {
    if (!box.counted || object.LayoutChangedWhole()) return false;
    for (const GameObject* child : object.LayoutChangedChildren()) {
        Box& placed = child->Placed();
        RemovePart(box, placed);
        placed = PartOf(*child, object, epoch);
        if (!AddPart(box, placed)) return false;
    }
    return EveryEdgeHeld(box);
}

const Measure& MeasureOf(const GameObject& object, std::uint64_t epoch) {
    Measure& kept = object.Measured();
    if (object.LayoutChangedAt() < kept.epoch) return kept;
    Measure box = kept;
    if (!MeasureChanged(object, epoch, box)) box = MeasureAll(object, epoch);
    object.LayoutChangesTaken();
    box.epoch = epoch;
    kept = box;
    return kept;
}

} // namespace

Rect CalculateRelativeWidgetBounds(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return {};
    const Measure& kept = object.Measured();
    // A new epoch for a new measure: a change from now on is stamped at or above it.
    const Measure& box = object.LayoutChangedAt() < kept.epoch ? kept : MeasureOf(object, NewLayoutEpoch());
    if (!box.any) return {};
    return {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY};
}

std::vector<GameObject*> UITable::GetChildList() const {
    return LayoutChildren(GetGameObject(), hideInactive);
}

void UITable::Reposition() {
    repositionNow = false;
    std::vector<GameObject*> children = GetChildList();
    std::size_t cols =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
    std::size_t rows = (children.size() + cols - 1) / cols;
    std::vector<Rect> bounds;
    for (GameObject* child : children) bounds.push_back(CalculateRelativeWidgetBounds(*child));
    std::vector<float> colWidth(cols, 0.f), rowHeight(rows, 0.f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        colWidth[i % cols] = std::max(colWidth[i % cols], bounds[i].width);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], bounds[i].height);
    }
    float y = 0.f;
    for (std::size_t row = 0; row < rows; ++row) {
        float x = 0.f;
        for (std::size_t col = 0; col < cols && row * cols + col < children.size(); ++col) {
            std::size_t i = row * cols + col;
            const Rect& b = bounds[i];
            float top = direction == Direction::Down ? y - padding.y : y + padding.y + rowHeight[row];
            Vector3 pos = children[i]->LocalPosition();
            // place the child's bounds' top-left at (x + padding, top)
            children[i]->SetLocalPosition({x + padding.x - b.x, top - b.yMax(), pos.z});
            x += colWidth[col] + padding.x * 2.f;
        }
        float step = rowHeight[row] + padding.y * 2.f;
        y += direction == Direction::Down ? -step : step;
    }
    if (onReposition) onReposition();
}

void UITable::LateUpdate() {
    if (repositionNow) Reposition();
}

} // namespace Vek::Engine
