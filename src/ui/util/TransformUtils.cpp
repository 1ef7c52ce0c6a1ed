/*
 * Edits local transforms and walks object trees. The coordinate setters all go through two
 * templates that read the whole vector, let a lambda change part of it and write it back. The row
 * layouts build on the x setter: centring measures the row first, then hands a computed left edge
 * to the left-aligned layout. Null objects and null widgets are skipped throughout.
 */
#include "ui/util/TransformUtils.h"

#include "engine/ui/UIWidget.h"

namespace Vek::Utils {

namespace {

// Works on a copy of the position, so the coordinates that the lambda leaves alone are written
// back with their old values.
template <class Change>
void Position(Engine::GameObject* object, Change change) {
    if (!object) return;
    Engine::Vector3 p = object->LocalPosition();
    change(p);
    object->SetLocalPosition(p);
}

// The same read, change and write for the local scale.
template <class Change>
void Scale(Engine::GameObject* object, Change change) {
    if (!object) return;
    Engine::Vector3 s = object->LocalScale();
    change(s);
    object->SetLocalScale(s);
}

// Where a widget's local x lies relative to its left edge, by pivot column.
int PivotShift(Engine::Pivot pivot, int width) {
    switch (pivot) {
        case Engine::Pivot::TopLeft:
        case Engine::Pivot::Left:
        case Engine::Pivot::BottomLeft:
            return 0;
        case Engine::Pivot::TopRight:
        case Engine::Pivot::Right:
        case Engine::Pivot::BottomRight:
            return width;
        default:
            // The middle column, halved in whole units: a width of 101 gives 50.
            return width / 2;
    }
}

} // namespace

void TransformUtils::ToLocalPositionX(Engine::GameObject* o, float x) {
    Position(o, [&](auto& p) { p.x = x; });
}
void TransformUtils::ToLocalPositionY(Engine::GameObject* o, float y) {
    Position(o, [&](auto& p) { p.y = y; });
}
void TransformUtils::ToLocalPositionZ(Engine::GameObject* o, float z) {
    Position(o, [&](auto& p) { p.z = z; });
}
void TransformUtils::ToLocalPositionXY(Engine::GameObject* o, float x, float y) {
    Position(o, [&](auto& p) { p.x = x, p.y = y; });
}
void TransformUtils::ToLocalPositionYZ(Engine::GameObject* o, float y, float z) {
    Position(o, [&](auto& p) { p.y = y, p.z = z; });
}
void TransformUtils::ToLocalPositionXZ(Engine::GameObject* o, float x, float z) {
    Position(o, [&](auto& p) { p.x = x, p.z = z; });
}
void TransformUtils::ToLocalScaleX(Engine::GameObject* o, float x) {
    Scale(o, [&](auto& s) { s.x = x; });
}
void TransformUtils::ToLocalScaleY(Engine::GameObject* o, float y) {
    Scale(o, [&](auto& s) { s.y = y; });
}
void TransformUtils::ToLocalScaleZ(Engine::GameObject* o, float z) {
    Scale(o, [&](auto& s) { s.z = z; });
}

void TransformUtils::HorizonQueueAlignLeft(std::span<Engine::UIWidget* const> widgets, int from, int to,
                                           int padding, int left) {
    // x is the left edge of the next widget, whatever its pivot. With left 10, padding 5 and
    // widths 100 and 60, a centre-pivot first widget lands at 60 and a left-pivot second one at
    // 115.
    int x = left;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(widgets.size()); ++i) {
        Engine::UIWidget* widget = widgets[i];
        // A null entry takes up neither width nor padding.
        if (!widget) continue;
        int w = widget->width();
        ToLocalPositionX(widget->GetGameObject(), static_cast<float>(x + PivotShift(widget->pivot(), w)));
        x += padding + w;
    }
}

// Measures with the same bounds and null check as the left-aligned pass, so both count the same
// widgets. Widths 100 and 60 with padding 5 total 165; for cent 0 the row starts at -82.
void TransformUtils::HorizonQueueAlignCenter(std::span<Engine::UIWidget* const> widgets, int from, int to,
                                             int padding, int cent) {
    int total = 0, count = 0;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(widgets.size()); ++i) {
        if (!widgets[i]) continue;
        total += widgets[i]->width();
        ++count;
    }
    // Padding lies only between widgets; without the check an empty row would get a negative
    // total.
    if (count > 1) total += padding * (count - 1);
    HorizonQueueAlignLeft(widgets, from, to, padding, cent - total / 2);
}

// Compares whole names, and a match ends the search at once, so an object wins over its
// descendants and an earlier child's subtree over a later sibling.
Engine::GameObject* TransformUtils::FindInChild(Engine::GameObject* object, std::string_view name) {
    if (!object) return nullptr;
    if (object->Name() == name) return object;
    for (Engine::GameObject* child : object->Children())
        if (Engine::GameObject* found = FindInChild(child, name)) return found;
    return nullptr;
}

void ComponentUtils::ChangeLayer(Engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (Engine::GameObject* child : object->Children()) ChangeLayer(child, layer);
}

} // namespace Vek::Utils
