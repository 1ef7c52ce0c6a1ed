/*
 * Changes the gauges of heroes and lords and puts legend heroes into their awakened state. The
 * lock and the lord's gain are done in one call: they find their hero through the legion's lists
 * or a unit's master link, then set its lock flag or change its gauge. The awakening sets two
 * flags on the hero in both modes. Only a shown battle goes on to create an effect object, which
 * the hero's buff container owns and which follows the hero through its attack and death events.
 */
#include "battle/ai/effects/GaugeEffects.h"

#include "battle/ai/effects/FxEffect.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace Vek::Module::Battle {

namespace {

HeroAI* FirstWithId(const std::vector<UnitAI*>& units, int heroId, int side) {
    for (UnitAI* unit : units)
        if (!BaseAI::IsNothing(unit) && unit->side == side && unit->heroId == heroId &&
            unit->AsHero() != nullptr && !unit->IsMaster())
            return unit->AsHero();
    return nullptr;
}

// The lord of the side: the lord its heroes answer to.
HeroAI* SideLord(const std::vector<UnitAI*>& units, int side) {
    // The lord is reached through the master link of the first unit of the side that has one. A
    // side without such a unit gives null.
    for (const UnitAI* unit : units)
        if (!BaseAI::IsNothing(unit) && unit->side == side && !BaseAI::IsNothing(unit->master))
            return unit->master->AsHero();
    return nullptr;
}

} // namespace

HeroAI* LockGauseEffect::GetTargetHeroAI(const UnitAI& legion, int heroId, int side) {
    // For the legion's own side the enemies are searched too when its alliances hold no match,
    // still with the same side filter.
    if (legion.side == side)
        if (HeroAI* own = FirstWithId(legion.alliances, heroId, side)) return own;
    return FirstWithId(legion.enemies, heroId, side);
}

HeroAI* LockGauseEffect::GetMasterHero(const UnitAI& legion, int side) {
    return SideLord(legion.side == side ? legion.alliances : legion.enemies, side);
}

void LockGauseEffect::Start(const LockGauseEffectData& data, const LockGauseParam& param) {
    const UnitAI* legion = param.casterLegion;
    HeroAI* target = nullptr;
    if (!BaseAI::IsNothing(legion)) {
        if (data.target == EffectTarget::Master)
            target = GetMasterHero(*legion, data.heroside);
        else if (data.target == EffectTarget::Caster)
            target = GetTargetHeroAI(*legion, data.heroId, data.heroside);
    }
    // A missing legion, a target kind other than the two above, an id not found and a dead hero
    // all end here.
    if (target == nullptr || !target->IsAlive()) {
        Core::Debugger::Log("You didn't have an availiable target! ");
        return;
    }
    if (!CheckEffectAvoidance(data, target)) return;
    if (data.mp <= 0.0f) {
        if (!target->isMpLocked)
            Core::Debugger::Log("Gauge of hero " + std::to_string(target->heroId) + " of side " +
                                std::to_string(target->side) + " locked");
        target->isMpLocked = true;
        return;
    }
    // The lock goes first because a locked gauge takes no change: with mp 30 the hero is unlocked
    // and then ChangeGauge gets the 30.
    target->isMpLocked = false;
    target->ChangeGauge(data.mp);
}

void MasterMpChangeEffect::Start(const MasterMpChangeData& data, HeroAI* caster, HeroAI* target) {
    if (BaseAI::IsNothing(caster)) return;
    UnitAI* lord = nullptr;
    // A masterState other than AllianceMaster reads the target's lord, yet the caster is required
    // in both cases.
    if (data.masterState == MasterType::AllianceMaster)
        lord = caster->master;
    else if (!BaseAI::IsNothing(target))
        lord = target->master;
    if (!BaseAI::IsNothing(lord) && lord->AsHero() != nullptr) lord->AsHero()->ChangeGauge(data.addMp);
}

void LegendEffect::Launch(const LegendData& data, const DamageParam& param) {
    HeroAI* hero = param.target;
    if (BaseAI::IsNothing(hero) || !CheckEffectAvoidance(data, hero) || !hero->isLegend) return;
    hero->isAwake = true;
    hero->isTriggerAttackEx = true;
    // The two flags are battle state and have to be set before this return, or headless and shown
    // battles would part ways. What follows only shows the awakening.
    if (BattleUtility::LogicOnly || hero->buffContainer == nullptr) return;
    if (const HeroData* record = hero->heroData())
        BattlePresenter::Current().TweenScale(*hero, record->awakeScaleFactor, record->awakeScaleTime,
                                              record->awakeDelayTime);
    auto effect = std::make_unique<LegendEffect>(data);
    LegendEffect& awakening = *effect;
    // The container takes the pointer, not a copy, so the reference taken before the move still
    // names the same object, and the handlers below may capture it.
    hero->buffContainer->Keep(std::move(effect));
    awakening.target = hero;
    awakening.attack_.On(hero->OnAfterAttack, [&awakening](UnitAI* unit) { awakening.HandleOnAttack(unit); });
    awakening.death_.On(hero->OnDie, [&awakening](UnitAI*) { awakening.HandleOnDie(); });
    if (data.fxData == nullptr) return;
    awakening.awakeFx = FxEffect::Play(data.fxData, *hero);
    // Hidden at once although the extra attack is already due: HandleOnAttack is what switches the
    // visual on, after the hero's next attack.
    if (Engine::GameObject* shown = awakening.awakeFx.Get()) shown->SetActive(false);
}

void LegendEffect::HandleOnAttack(UnitAI* unit) {
    const HeroAI* hero = unit != nullptr ? unit->AsHero() : nullptr;
    const bool extraNext = hero != nullptr && hero->isTriggerAttackEx;
    Engine::GameObject* shown = awakeFx.Get();
    // A visual that played to its end is gone: the next extra attack shows a new one.
    if (extraNext && (shown == nullptr || shown->IsDestroying()) && data.fxData != nullptr) {
        awakeFx = FxEffect::Play(data.fxData, *target);
        shown = awakeFx.Get();
    }
    if (shown != nullptr) shown->SetActive(extraNext);
}

// Unhooking keeps later attacks from showing the visual again; the effect itself stays in the
// container.
void LegendEffect::HandleOnDie() {
    if (Engine::GameObject* shown = awakeFx.Get()) shown->SetActive(false);
    attack_.Off();
    death_.Off();
}

} // namespace Vek::Module::Battle
