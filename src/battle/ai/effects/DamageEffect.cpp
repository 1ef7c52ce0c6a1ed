/*
 * Deals one damage record: Start counts the attack and chooses between a normal strike and a
 * counter. Both temporarily add the record's property changes to the striking unit, fill a
 * DamageVO, limit its value and pass it to DoDamage, which applies it and raises the events. The
 * property changes and, in a normal strike, the hit's caster are put back at the end, so a new
 * exit between those points would leave them altered.
 */
#include "battle/ai/effects/DamageEffect.h"

#include "battle/ai/effects/DamageCalculator.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/HeroAI.h"
#include "core/Debugger.h"

#include <algorithm>

namespace Vek::Module::Battle {

void DamageEffect::Start(const DamageParam& param) {
    if (param.hitVO == nullptr) return;
    if (param.caster == nullptr || param.target == nullptr) {
        Core::Debugger::LogError("DamageEffect " + std::string(data.Name()) +
                                 ": no source or target hero, nothing dealt");
        return;
    }
    // An invulnerable or dead target is passed over before the attack counters rise.
    if (param.target->isInvulnerable || !param.target->IsAlive()) return;
    ++param.caster->AttackTimes;
    ++param.target->AttackedTimes;
    if (data.damageType == DamageKind::COUNTER)
        CounterDamage(param);
    else
        NormalDamage(param);
}

void DamageEffect::NormalDamage(const DamageParam& param) {
    HitVO& hit = *param.hitVO;
    HeroAI* source = nullptr;
    switch (data.damageSrc) {
        case DamageSource::Caster:
            source = param.caster;
            break;
        case DamageSource::Target:
            source = param.target;
            break;
        case DamageSource::BuffCaster:
            // Without a carried buff, or a caster on it, the strike falls back to the effect's own
            // caster.
            source = hit.carryBuff != nullptr && hit.carryBuff->Caster() != nullptr ? hit.carryBuff->Caster()
                                                                                    : param.caster;
            break;
        default:
            Core::Debugger::LogError("DamageEffect " + std::string(data.Name()) + ": damage source " +
                                     std::to_string(static_cast<int>(data.damageSrc)) +
                                     " unknown, nothing dealt");
            return;
    }
    HeroAI& target = *param.target;
    UnitAI* remembered = hit.caster;
    hit.caster = source;
    ApplyPropModify(*source, data.propadd);
    hit.hasDamageVO = true;
    DamageVO& figure = hit.damageVO;
    figure.Reset();
    figure.heroType = source->heroType;
    figure.damageType = data.damageType;
    figure.attackType = data.attackType;
    figure.damageRange = data.damageRange;
    figure.ignoreDef = data.ignoreDef;
    figure.ignoreDodge = data.ignoreDodge;
    figure.ignoreParry = data.ignoreParry;
    figure.giveMp = data.giveMp;
    source->CalcIgnorePropertyDamage(hit);
    // A factor of 0 in the parameter means the record's is used. With a stacking buff named, 0.5
    // and three stacks become 1.5, and a target without a buff container makes it 0.
    float factor = param.factor != 0.0f ? param.factor : data.factor;
    // A record may grow with the stacks of a buff on the target.
    if (data.factorData != nullptr && data.factorData->buffStackNum != nullptr)
        factor *=
            static_cast<float>(target.buffContainer != nullptr
                                   ? target.buffContainer->BuffStackNum(data.factorData->buffStackNum->uid)
                                   : 0);
    // A percent figure skips the calculator and its draws, so no dodge, critical hit or parry is
    // rolled: target hpMax 2000 with factor 0.1 gives 200 before decay and limits.
    if (data.damageType == DamageKind::PERCENT) {
        figure.value = data.percentOf == PercentOf::TargetHpMax   ? target.hpMax * factor
                       : data.percentOf == PercentOf::CasterHpMax ? source->hpMax * factor
                                                                  : 0.0;
    } else if (source->heroProp && target.heroProp) {
        const int targets =
            hit.allTargets && !hit.allTargets->empty() ? static_cast<int>(hit.allTargets->size()) : 1;
        DamageCalculator::CalculateDamage(figure, data, *source->heroProp, *target.heroProp, factor, targets);
    } else {
        figure.value = static_cast<float>(factor * static_cast<float>(source->damage));
    }
    if (data.decay > 0.0f) {
        int& hits = hit.hitTimes[target.uniqueId];
        // n counts the earlier hits on this target under the same HitVO. With decay 0.2 and
        // decayBegin 1 the first two hits are full, the third is cut to 0.8 and the fourth to 0.6,
        // down to 0 and no further.
        const int n = hits++;
        if (n > data.decayBegin)
            figure.value *=
                std::clamp(1.0f - data.decay * static_cast<float>(n - data.decayBegin), 0.0f, 1.0f);
    }
    figure.value = RestrictDamageValue(target, *source, figure.value);
    source->CalcDamage(hit);
    // The strike lands before the property changes are taken off, so Strike, Damage and the event
    // handlers still see them.
    DoDamage(hit, *source, target);
    RemovePropModify(*source, data.propadd);
    hit.caster = remembered;
}

void DamageEffect::ApplyPropModify(UnitAI& unit, const std::vector<PropOff>& props) {
    HeroAI* hero = unit.AsHero();
    if (hero == nullptr || !hero->heroProp) return;
    for (const PropOff& prop : props) hero->PlusProp(prop.id, prop.value);
}

// Subtracts what ApplyPropModify added, so it needs the same unit and the same list.
void DamageEffect::RemovePropModify(UnitAI& unit, const std::vector<PropOff>& props) {
    HeroAI* hero = unit.AsHero();
    if (hero == nullptr || !hero->heroProp) return;
    for (const PropOff& prop : props) hero->PlusProp(prop.id, -prop.value);
}

// The target answers the attacker with a fresh HitVO and only reads the incoming one; siege units
// do not answer.
void DamageEffect::CounterDamage(const DamageParam& param) {
    HeroAI& counter = *param.target;
    if (counter.IsSiege()) return;
    HitVO reply;
    reply.owner = param.hitVO->owner;
    reply.caster = &counter;
    reply.mainTarget = param.caster;
    ApplyPropModify(counter, data.propadd);
    DamageVO& figure = reply.damageVO;
    figure.damageType = data.damageType;
    figure.attackType = data.attackType;
    figure.damageRange = data.damageRange;
    figure.ignoreDef = data.ignoreDef;
    figure.ignoreDodge = data.ignoreDodge;
    const DamageVO& incoming = param.hitVO->damageVO;
    // A shielded strike is countered by its value before the shield: 500 with factor 0.2 sends
    // back 100.
    const double basis = incoming.isShield ? incoming.valueBeforeShield : incoming.value;
    figure.value = basis * (param.factor != 0.0f ? param.factor : data.factor);
    // The counter is passed as target and source alike, so either hpMax basis means its own.
    figure.value = RestrictDamageValue(counter, counter, figure.value);
    DoDamage(reply, counter, *param.caster->GetRootSummoner());
    RemovePropModify(counter, data.propadd);
}

double DamageEffect::RestrictDamageValue(const UnitAI& target, const UnitAI& source, double value) const {
    if (data.restrictData == nullptr) return value;
    const RestrictData& restrict = *data.restrictData;
    const double basis = restrict.Value == ValueOf::TargetHpMax   ? target.hpMax
                         : restrict.Value == ValueOf::CasterHpMax ? source.hpMax
                                                                  : 0.0;
    // With hpMax 2000 and param 0.1 the bound is 200: Above lifts 150 to 200, the other case cuts
    // 350 to 200.
    const double bound = basis* restrict.param;
    return restrict.Restrict == RestrictType::Above ? std::max(bound, value) : std::min(bound, value);
}

void DamageEffect::DoDamage(HitVO& hit, UnitAI& caster, UnitAI& victim) {
    hit.damageVO.victim = &victim;
    caster.Strike(hit);
    victim.Damage(hit);
    victim.Attacked.Dispatch(&victim);
    const auto& enemies = victim.enemies;
    // Searched from the end; lastattack keeps its old value if the caster is not in the list.
    for (std::size_t i = enemies.size(); i-- > 0;)
        if (enemies[i] == &caster) {
            victim.lastattack = static_cast<int>(i);
            break;
        }
    // The flags are read after Strike and Damage, so a change made there decides which events
    // follow. The hit may be a local of CounterDamage, so a handler must not keep its pointer.
    if (hit.damageVO.isCritical) {
        caster.AfterCriticalCaster.Dispatch(&hit);
        victim.AfterCriticalVictim.Dispatch(&hit);
    }
    if (hit.damageVO.isParry) {
        caster.AfterParryCaster.Dispatch(&hit);
        victim.AfterParryVictim.Dispatch(&hit);
    }
    if (hit.damageVO.isDodge) {
        caster.AfterDodgeCaster.Dispatch(&hit);
        victim.AfterDodgeVictim.Dispatch(&hit);
    }
}

} // namespace Vek::Module::Battle
