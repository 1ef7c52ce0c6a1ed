/*
 * Packs a raid team's sort order into one integer, where the smaller key sorts first.
 */
#include "guild/model/RaidGroupData.h"

#include <algorithm>

namespace Vek::Module::Guild {

int RaidGroupData::Prio() {
    if (!dirty) return prio;
    const bool self = std::any_of(players.begin(), players.end(), [this](const auto& player) {
        return player && player->playerId == selfid;
    });
    const bool full =
        std::all_of(players.begin(), players.end(), [](const auto& player) { return player != nullptr; });
    int key = self ? 0 : 0x40000000;
    if (full) key |= 0x20000000;
    if (!isGold) key |= 0x10000000;
    // With ids from 1 up this stays below the silver bit: id 5 adds 0x0FFFFFFB and id 6
    // 0x0FFFFFFA, so 6 comes first.
    key |= 0x10000000 - id;
    prio = key;
    return prio;
}

} // namespace Vek::Module::Guild
