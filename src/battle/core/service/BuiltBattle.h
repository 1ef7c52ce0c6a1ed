#pragma once
// The records the battle service builds for one battle: its own side's legion, the
// enemy legion of a fight against another player, their troop copies and lords, and the
// battle data that names them. The bundle's records are shared by every battle; these
// belong to the battle record, which keeps them alive as long as it lives.

#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/BattleVO.h"

#include <deque>
#include <memory>
#include <vector>

namespace Vek::Module::Battle {

struct BuiltBattle {
    BattleData data;
    std::vector<std::unique_ptr<LegionData>> legions;
    std::vector<std::unique_ptr<TroopData>> troops;
    std::vector<std::unique_ptr<MasterData>> masters;
    std::vector<std::unique_ptr<LibraryData>> libraries;
    // Effect entries parsed for this battle (formation and hero effects); they never move.
    std::deque<EffectEntry> entries;

    LegionData* NewLegion() { return legions.emplace_back(std::make_unique<LegionData>()).get(); }
    TroopData* Keep(std::unique_ptr<TroopData> troop) {
        return troop ? troops.emplace_back(std::move(troop)).get() : nullptr;
    }
    std::vector<EffectEntry*> Keep(std::vector<EffectEntry> parsed) {
        std::vector<EffectEntry*> kept;
        for (EffectEntry& entry : parsed) kept.push_back(&entries.emplace_back(std::move(entry)));
        return kept;
    }
};

// The built records of a new battle record, owned by it; its battle data is theirs.
inline BuiltBattle& BuildFor(BattleVO& battle) {
    auto built = std::make_shared<BuiltBattle>();
    BuiltBattle& records = *built;
    battle.ownedData = std::move(built);
    battle.battleData = &records.data;
    return records;
}

} // namespace Vek::Module::Battle
