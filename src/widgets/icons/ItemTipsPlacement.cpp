/*
 * Works out a tip's corner from the target's edges, with x growing to the right, y growing upward
 * and the origin taken as the middle of the view. A target without a widget counts as a point.
 */
#include "widgets/icons/ItemTipsPlacement.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

namespace {
using Engine::Pivot;
bool IsTopCentreBottom(Pivot p) { return p == Pivot::Top || p == Pivot::Center || p == Pivot::Bottom; }
bool IsRight(Pivot p) { return p == Pivot::TopRight || p == Pivot::Right || p == Pivot::BottomRight; }
bool IsLeftCentreRight(Pivot p) { return p == Pivot::Left || p == Pivot::Center || p == Pivot::Right; }
bool IsBottom(Pivot p) { return p == Pivot::BottomLeft || p == Pivot::Bottom || p == Pivot::BottomRight; }
} // namespace

TipPoint PlaceTip(const TipTarget& target, int viewHeight, int tipWidth, int tipHeight) {
    int left = int(target.x);
    int top = int(target.y);
    int right = left;
    if (target.widgetWidth) {
        // The width stands in for the height as well: targets are square icons.
        const int w = *target.widgetWidth;
        if (IsTopCentreBottom(target.pivot)) left -= w / 2;
        if (IsRight(target.pivot)) left -= w;
        if (IsLeftCentreRight(target.pivot)) top += w / 2;
        if (IsBottom(target.pivot)) top += w;
        right = left + w;
    }
    const int hv = viewHeight / 2;
    TipPoint point;
    // A target from 100 to 190 puts a 268 wide tip at 100 - 10 - 268 = -178.
    point.x = left + right > 0 ? left - 10 - tipWidth : right + 10;
    int y = top;
    // With a view height of 640, a top of -200 and a tip 180 high, the bottom would be -380, so y
    // becomes 180 - 320 = -140.
    if (top - tipHeight < -hv) y = tipHeight - hv;
    point.y = std::min(y, hv);
    return point;
}

} // namespace Vek::Module::CommonUI
