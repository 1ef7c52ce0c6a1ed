#pragma once
// Where an item tip goes beside the touched object: on the side away from the panel's
// centre, lifted so it never leaves the panel at the bottom or the top.

#include "engine/ui/UIDefs.h"

#include <optional>

namespace Vek::Module::CommonUI {

struct TipTarget {
    float x = 0.f; // the target's position in the window's local space
    float y = 0.f;
    std::optional<int> widgetWidth; // the target's widget, when it has one
    Engine::Pivot pivot = Engine::Pivot::TopLeft;
};

struct TipPoint {
    int x = 0;
    int y = 0;
};

// The top-left corner of a tip of the given size inside a panel view of the given height.
TipPoint PlaceTip(const TipTarget& target, int viewHeight, int tipWidth, int tipHeight);

} // namespace Vek::Module::CommonUI
