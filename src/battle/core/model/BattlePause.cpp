/*
 * Keeps the list of open unit pauses and derives from it the bit table that CheckPause reads, so
 * each change to the list is followed by Refresh.
 */
#include "battle/core/model/BattlePause.h"

#include <algorithm>

namespace Vek::Module::Battle {

int BattlePause::Pause(std::vector<int> unitIds) {
    int id = NextPause();
    pauseInfos.emplace_back(id, std::move(unitIds));
    Refresh();
    return id;
}

void BattlePause::Resume(int pauseId) {
    std::erase_if(pauseInfos, [pauseId](const PauseInfo& info) { return info.id == pauseId; });
    Refresh();
}

void BattlePause::Refresh() {
    // Rebuilding handles overlaps: with pause 1 on units 7 and 8 and pause 2 on 8, resuming 1
    // frees 7 only.
    pauseTable.Reset();
    for (const PauseInfo& info : pauseInfos)
        for (int unitId : info.ais)
            if (unitId >= 0) pauseTable.Set(static_cast<std::uint32_t>(unitId));
}

bool BattlePause::CheckPause(int unitId) const {
    return unitId >= 0 && pauseTable.IsSet(static_cast<std::uint32_t>(unitId));
}

void BattlePause::Reset() {
    globalPause = 0;
    timePause = 0;
    pauseInfos.clear();
    pauseTable.Reset();
    pauseIndex = 0;
}

void BattlePauseVO::SetState(int type, bool on) {
    if (GetState(type) == on) return;
    std::uint32_t bit = 1u << (type & 31);
    states = on ? states | bit : states & ~bit;
}

} // namespace Vek::Module::Battle
