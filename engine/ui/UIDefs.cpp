/*
 * Turns a pivot into its fraction of a rectangle's width and height, and runs a callback list in
 * order.
 */
#include "engine/ui/UIDefs.h"

namespace Vek::Engine {

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0.f, 1.f};
        case Pivot::Top:
            return {0.5f, 1.f};
        case Pivot::TopRight:
            return {1.f, 1.f};
        case Pivot::Left:
            return {0.f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.f, 0.5f};
        case Pivot::BottomLeft:
            return {0.f, 0.f};
        case Pivot::Bottom:
            return {0.5f, 0.f};
        case Pivot::BottomRight:
            return {1.f, 0.f};
    }
    // A value cast from outside the nine pivots lands here and counts as the centre.
    return {0.5f, 0.5f};
}

void ExecuteAll(const std::vector<EventDelegate>& delegates) {
    std::vector<EventDelegate> snapshot = delegates; // a delegate may edit the list
    // An entry with no call set does nothing.
    for (const EventDelegate& d : snapshot) d();
}

} // namespace Vek::Engine
