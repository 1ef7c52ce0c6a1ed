/*
 * Gathers hero icon names from a legion and writes a loot record's silver to the log.
 */
#include "battle/core/data/BattleDataUtils.h"

#include "battle/core/data/BattleLootVO.h"
#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"

namespace Vek::Module::Battle {

std::vector<std::string> BattleDataUtils::GetHeroNameList(const LegionData& legionData) {
    std::vector<std::string> names;
    // Skipped troops leave no gap: for a hero, a null troop and another hero, the second name sits
    // at index 1, not 2.
    for (const TroopData* troop : legionData.troops)
        if (troop != nullptr && troop->heroData != nullptr) names.push_back(troop->heroData->iconName);
    return names;
}

void BattleLootVO::Report() const {
    Core::Debugger::Log("Battle Loot =================================> ");
    Core::Debugger::Log("HeroSilver: " + std::to_string(heroSilver));
    Core::Debugger::Log("");
}

} // namespace Vek::Module::Battle
