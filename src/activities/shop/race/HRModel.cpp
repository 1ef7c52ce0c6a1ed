/*
 * Answers questions about the bets, chooses the windows that fit the race's phase, and counts that
 * phase down. Windows are opened and closed through the ports, with status deciding which.
 */
#include "activities/shop/race/HRModel.h"

#include <algorithm>

namespace Vek::Module::HorseRacing {

bool HRModel::HasBetOn(int road) const {
    return std::any_of(myBetVos.begin(), myBetVos.end(),
                       [road](const HRBetVO& bet) { return bet.road == road; });
}

// The result points into the caller's list, so it must not be kept across a change to that list.
HRBetVO* HRModel::BetOn(std::vector<HRBetVO>& list, int road) {
    const auto found =
        std::find_if(list.begin(), list.end(), [road](const HRBetVO& bet) { return bet.road == road; });
    return found == list.end() ? nullptr : &*found;
}

void HRModel::CheckModule() {
    switch (static_cast<HRaceStatus>(status)) {
        case HRaceStatus::End:
            ports_.openMenu(kStartMenu);
            ports_.openMenu(kRankMenu);
            break;
        case HRaceStatus::Matching:
            ports_.openMenu(kRaceMenu);
            break;
        case HRaceStatus::Betting:
            ports_.openMenu(kStartMenu);
            break;
        default:
            break;
    }
}

// After the race has ended, the start window takes the race window's place; in other phases only
// the rank window closes.
void HRModel::OnFromRankClose() {
    if (status == static_cast<int>(HRaceStatus::End)) {
        ports_.closeMenu(kRaceMenu, false);
        ports_.openMenu(kStartMenu);
    }
    ports_.closeMenu(kRankMenu, true);
}

void HRModel::OnFormRaceClose() { ports_.closeMenu(kRaceMenu, true); }

void HRModel::OnExit() {
    for (const int menu : {kStartMenu, kRaceMenu, kTipMenu, kRankMenu, kBetRankMenu})
        ports_.closeMenu(menu, true);
}

// With 5 seconds left, a step of 5 gives 0 and still returns true; the next step of 1 returns
// false. Listeners are told in both cases.
bool HRModel::onTimeDown(std::uint32_t delta) {
    const bool running = lave_time >= delta;
    lave_time = running ? lave_time - delta : 0;
    onSecond.Dispatch(lave_time);
    return running;
}

} // namespace Vek::Module::HorseRacing
