#include "battle/core/units/BotAI.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/IBattleWorld.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

bool BotAI::InCinema() {
    const std::uint32_t cinema = 1u << BattlePauseType::Cinema;
    return ((BattleUtility::pause.globalPause | BattleUtility::pause.timePause) & cinema) != 0;
}

void BotAI::StartRoutine() {
    BaseAI::StartRoutine();
    unitAI = GetGameObject()->GetComponent<UnitAI>();
    if (unitAI != nullptr) unitAI->WatchGauge(this);
}

void BotAI::DoLateUpdate() {
    HeroAI* hero = unitAI != nullptr ? unitAI->AsHero() : nullptr;
    // The unit's own state first: nearly every step ends here, short of a full gauge. Only a
    // write of the gauge fills it, and that write wakes this check.
    if (hero != nullptr && hero->mp() < hero->mpMax) {
        DozeLate();
        return;
    }
    if (hero == nullptr || !hero->autoPlay || hero->state() != UnitState::COMBAT) return;
    if (InCinema()) return;
    if (BattleUtility::battleSchedular != nullptr && !BattleUtility::battleSchedular->IsBattling()) return;
    if (MasterAI* lord = hero->AsMaster()) {
        if (lord->CanCastSkill())
            lord->CastNextMasterSkill();
        else
            DozeLate(); // a full gauge and every skill cast: until the skills are reset
        return;
    }
    if (hero->unitData != nullptr && hero->unitData->skillData != nullptr && !hero->IsCasting())
        hero->CastDefaultSkill();
}

} // namespace Vek::Module::Battle
