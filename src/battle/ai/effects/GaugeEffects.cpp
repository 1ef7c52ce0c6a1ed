#include "battle/ai/effects/GaugeEffects.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "core/Debugger.h"

namespace Vek::Module::Battle {

namespace {

HeroAI* FirstWithId(const std::vector<UnitAI*>& units, int heroId, int side) {
    for (UnitAI* unit : units)
        if (!BaseAI::IsNothing(unit) && unit->side == side && unit->heroId == heroId &&
            unit->AsHero() != nullptr && !unit->IsMaster())
            return unit->AsHero();
    return nullptr;
}

HeroAI* SideLord(const UnitAI& caster, int side) {
    if (caster.side == side) return !BaseAI::IsNothing(caster.master) ? caster.master->AsHero() : nullptr;
    for (const UnitAI* enemy : caster.enemies)
        if (!BaseAI::IsNothing(enemy) && enemy->side == side && !BaseAI::IsNothing(enemy->master))
            return enemy->master->AsHero();
    return nullptr;
}

} // namespace

HeroAI* LockGauseEffect::GetTargetHeroAI(const UnitAI& caster, int heroId, int side) {
    if (caster.side == side)
        if (HeroAI* own = FirstWithId(caster.alliances, heroId, side)) return own;
    return FirstWithId(caster.enemies, heroId, side);
}

HeroAI* LockGauseEffect::GetMasterHero(const UnitAI& caster, int side) { return SideLord(caster, side); }

void LockGauseEffect::Start(const LockGauseEffectData& data, UnitAI* caster) {
    HeroAI* target = nullptr;
    if (!BaseAI::IsNothing(caster)) {
        if (data.target == EffectTarget::Master)
            target = GetMasterHero(*caster, data.heroside);
        else if (data.target == EffectTarget::Caster)
            target = GetTargetHeroAI(*caster, data.heroId, data.heroside);
    }
    if (target == nullptr || !target->IsAlive()) {
        Core::Debugger::Log("You didn't have an availiable target! ");
        return;
    }
    if (!CheckEffectAvoidance(data, target)) return;
    if (data.mp <= 0.0f) {
        target->isMpLocked = true;
        return;
    }
    target->isMpLocked = false;
    target->ChangeGauge(data.mp);
}

void MasterMpChangeEffect::Start(const MasterMpChangeData& data, HeroAI* caster, HeroAI* target) {
    if (BaseAI::IsNothing(caster)) return;
    UnitAI* lord = nullptr;
    if (data.masterState == MasterType::AllianceMaster)
        lord = caster->master;
    else if (!BaseAI::IsNothing(target))
        lord = target->master;
    if (!BaseAI::IsNothing(lord) && lord->AsHero() != nullptr) lord->AsHero()->ChangeGauge(data.addMp);
}

void LegendEffect::Start(const LegendData& data, HeroAI* target) {
    if (BaseAI::IsNothing(target) || !CheckEffectAvoidance(data, target) || !target->isLegend) return;
    target->isAwake = true;
    target->isTriggerAttackEx = true;
    // The awakening's look (scale, its visual shown on extra attacks) is the view's.
    if (data.fxData != nullptr) BattlePresenter::Current().Visual(data.fxData, *target);
}

} // namespace Vek::Module::Battle
