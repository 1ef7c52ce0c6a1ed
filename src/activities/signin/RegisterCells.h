#pragma once
// What a calendar day cell and a cumulative row show, and where the calendar scrolls,
// computed from the sign-in state alone.

#include "activities/signin/RegisterModel.h"

namespace Vek::Module::Activity {

struct DayCellState {
    bool already = false, again = false, effect = false;
    int clickState = 0; // 0 nothing, 1 sign in, 2 second VIP sign-in
};

// The day that today's sign-in takes: the count + 1 before it, the count after it.
constexpr int TodayOf(int alreadySignDay, int registerState) {
    return registerState == 0 ? alreadySignDay + 1 : alreadySignDay;
}
DayCellState DayCell(const RegisterVO& vo, int alreadySignDay, int registerState);

struct AddUpRowState {
    bool already = false, effect = false;
    int clickState = 0;
};
AddUpRowState AddUpRow(const RegisterAddUpVO& vo, int alreadySignDay);

// The calendar's scroll position (x 107) and clip offset (x 0) for the month's count.
struct CalendarPlace {
    float y = 0.f, clipY = 0.f;
};
CalendarPlace CalendarPlaceFor(int alreadySignDay);

// The cells kept visible for a clip offset: from..to (both included), below totalDay.
struct VisibleCells {
    int from = 0, to = 0;
};
VisibleCells VisibleFor(float clipOffsetY, float cellHeight = 160.f);

} // namespace Vek::Module::Activity
