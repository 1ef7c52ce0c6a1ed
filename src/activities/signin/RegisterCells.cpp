/*
 * Pure functions that turn the sign-in count and state into what the calendar and the cumulative
 * rows show; they keep no state, so a caller runs them again after a model change.
 */
#include "activities/signin/RegisterCells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vek::Module::Activity {

// With 5 days signed and state 0, today is 6, so cell 6 can be clicked; signing makes it count 6,
// state 1, and cell 6 stays today's.
DayCellState DayCell(const RegisterVO& vo, int alreadySignDay, int registerState) {
    const int today = TodayOf(alreadySignDay, registerState);
    DayCellState cell;
    if (vo.days < today) {
        cell.already = true;
    } else if (vo.days == today) {
        if (registerState == 1 && vo.vip != 0) {
            cell.again = true;
            cell.clickState = 2;
        } else if (registerState == 0) {
            cell.effect = true;
            cell.clickState = 1;
        } else {
            cell.already = true;
        }
    }
    return cell;
}

AddUpRowState AddUpRow(const RegisterAddUpVO& vo, int alreadySignDay) {
    AddUpRowState row;
    if (vo.state == 1) {
        row.already = true;
        return row;
    }
    row.effect = alreadySignDay >= vo.totalDays;
    row.clickState = row.effect ? 1 : 0;
    return row;
}

CalendarPlace CalendarPlaceFor(int n) {
    struct Step {
        int upTo;
        CalendarPlace place;
    };
    // The first bound that reaches n wins, so the steps must stay ascending: 12 takes the 15 step,
    // and 28 or more falls through to the last place.
    static constexpr std::array<Step, 5> kSteps{{{11, {-36.f, 0.f}},
                                                 {15, {110.f, -142.f}},
                                                 {19, {253.f, -285.f}},
                                                 {23, {394.f, -427.f}},
                                                 {27, {531.f, -564.f}}}};
    for (const Step& step : kSteps)
        if (n <= step.upTo) return step.place;
    return {675.f, -708.f};
}

VisibleCells VisibleFor(float clipOffsetY, float cellHeight) {
    // Cells sit four to a row: offset -285 with height 160 gives row 1, hence cell 4.
    const int from = std::max(4 * static_cast<int>(std::floor(-clipOffsetY / cellHeight)), 0);
    return {from, std::max(4 * from + 16, 0)};
}

} // namespace Vek::Module::Activity
