#pragma once
// The records the battle service builds for one battle: its own side's legion, the
// enemy legion of a fight against another player, their troop copies and lords, and the
// battle data that names them. The bundle's records are shared by every battle; these
// belong to the battle record, which keeps them alive as long as it lives.

#include "battle/core/data/UnitRecords.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {

struct BuiltBattle {
    BattleData data;
    std::vector<std::unique_ptr<LegionData>> legions;
    std::vector<std::unique_ptr<TroopData>> troops;
    std::vector<std::unique_ptr<MasterData>> masters;
    std::vector<std::unique_ptr<LibraryData>> libraries;

    LegionData* NewLegion() { return legions.emplace_back(std::make_unique<LegionData>()).get(); }
    TroopData* Keep(std::unique_ptr<TroopData> troop) {
        return troop ? troops.emplace_back(std::move(troop)).get() : nullptr;
    }
};

} // namespace Vek::Module::Battle
