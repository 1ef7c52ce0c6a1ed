// The trigger test of effect dispatch: the death filter, the damage-type and side
// filters, the 33 conditions and the cast cool-down kept per hero and record. Conditions
// have side effects (a draw, a time stamp), so the order below is behaviour.

#include "battle/ai/effects/EffectUtils.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/StateEffectTypeExtension.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "core/Debugger.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Vek::Module::Battle {

namespace {

// Condition arguments: the unit, the trigger, the hit and what hp - damage is (absent
// without a damage record).
struct Case {
    UnitAI& unit;
    const TriggerData& trigger;
    const EffectData& effect;
    HitVO& hit;
};

bool HasFigure(const Case& c) { return c.hit.hasDamageVO; }
// Reads the damage record, so callers test HasFigure first. The result is negative when the damage
// exceeds the HP left.
double HpAfter(const Case& c) { return c.unit.hp - c.hit.damageVO.value; }
// The trigger's param is a fraction of maximum HP: 0.25 of 1000 is 250. A unit without maximum HP
// has a share of 0.
double Share(const Case& c) {
    return c.unit.hpMax > 0.0 ? c.unit.hpMax * static_cast<double>(c.trigger.param) : 0.0;
}
float Mod(float a, float b) { return std::fmod(a, b); }
// A hero with the legend flag, awake or not as asked.
bool IsLegend(const UnitAI& unit, bool awake) {
    const HeroAI* hero = unit.AsHero();
    return hero != nullptr && hero->isLegend && hero->isAwake == awake;
}
// Whether the running buff's record lays a state of the trigger's set.
bool BuffLaysState(const Case& c) {
    const auto* state =
        c.trigger.kind() == TriggerKind::State ? static_cast<const StateTriggerData*>(&c.trigger) : nullptr;
    if (state == nullptr || c.hit.hitBuff == nullptr || c.hit.hitBuff->buffData == nullptr) return false;
    std::uint32_t laid = 0;
    // State types map to bits modulo 32, so types 1 and 33 share bit 1. One common bit with the
    // trigger's set is enough.
    for (const EffectData* effect : c.hit.hitBuff->buffData->effects)
        if (effect != nullptr && effect->kind() == EffectKind::StateEffect)
            laid |=
                1u << (static_cast<std::uint32_t>(static_cast<const StateEffectData*>(effect)->stateType) %
                       32u);
    return (laid & static_cast<std::uint32_t>(state->statebits)) != 0;
}
bool HasBuff(const UnitAI& unit, float id) {
    return unit.buffContainer != nullptr && unit.buffContainer->Contains(static_cast<int>(id));
}
// Tests the occasion written in the record, not the one being dispatched.
bool BuffApplyFits(const Case& c) {
    if (c.effect.occasion == EffectOccasion::BuffApply) return true;
    Core::Debugger::LogError("Trigger And Occasion Not Fits");
    return false;
}

bool Evaluate(const Case& c) {
    const TriggerData& t = c.trigger;
    const UnitAI& u = c.unit;
    const float param = t.param;
    const UnitAI* caster = c.hit.caster;
    switch (static_cast<int>(t.condition)) {
        case 0: // BelowHpPer: this damage takes the unit below the share
            // Fires on the crossing only. With a share of 250, a hit of 100 at 300 HP passes (200
            // < 250 <= 300); the next hit at 200 HP fails because the unit is already below. A
            // unit at exactly 250 can still cross.
            return HasFigure(c) && c.hit.damageVO.isDamaged && HpAfter(c) < Share(c) && Share(c) <= u.hp;
        case 1: // AttackTotal: a legend's awakening at its step's count of basic attacks
            // The count must equal the step, so one attack more or less fails. The flag below is
            // set as soon as the condition holds, before CheckTrigger looks at the cool-down.
            if (!IsLegend(u, false) || u.attackTotal != EffectUtils::JudgeLegendStep(&c.unit, t))
                return false;
            c.unit.legendSkillCasterOnce = true;
            return true;
        case 2: // AttackCountEx
            return IsLegend(u, true) && param <= u.attackCountEx;
        case 3: // DamageCount
            return static_cast<float>(u.damageCount) <= param;
        case 4: // Propability
            // Takes one draw for each unit tested, so changing how often or in what order triggers
            // are tested shifts the draws that follow.
            if (BattleUtility::RandomDouble() <= param) return true;
            Core::Debugger::Log("The draw of " + std::string(c.effect.Name()) + "'s trigger fails on hero " +
                                std::to_string(u.heroId) + " of side " + std::to_string(u.side));
            return false;
        case 5: // BelowHp
            return HasFigure(c) && HpAfter(c) < static_cast<double>(param);
        case 6: // AttackOtherTotal
            // With param 3 this holds at multiples of 3. With param 0 fmod gives NaN, which equals
            // nothing, so the condition fails.
            return IsLegend(u, true) && Mod(u.attackAllTotalEx, param) == 0.0f;
        case 7: // StateRemove
        case 8: // StateApply
            return BuffLaysState(c);
        case 9: { // ActiveMask
            const auto* activate =
                t.kind() == TriggerKind::Activate ? static_cast<const ActivateTriggerData*>(&t) : nullptr;
            return activate != nullptr && static_cast<std::int32_t>(activate->actvMask & c.hit.actvMask) > 0;
        }
        case 10: // AboveHpPer
            // Looks at the current HP and ignores the damage in the hit, so it also works without
            // a damage record.
            return u.hp > Share(c);
        case 11: // NonCondition
            return true;
        case 12: // BelowHpPerAlways
            // Lacks the crossing test of case 0, so it holds again on each later hit that leaves
            // the unit below its share.
            return HasFigure(c) && HpAfter(c) < Share(c);
        case 13: // AttackedTimes
            return param <= static_cast<float>(u.AttackedTimes);
        case 14: // UseSkillTimes
            return param == static_cast<float>(u.SkillUseTime);
        case 15: // AttackTimes
            return param <= static_cast<float>(u.AttackTimes);
        case 16: // haveBuff
            return HasBuff(u, param);
        case 17: // AttackedTimesEqual
            return param == static_cast<float>(u.AttackedTimes);
        case 18: // BelowHpWithoutDamage
            // The crossing of case 0 without asking for the isDamaged flag.
            return HasFigure(c) && HpAfter(c) < Share(c) && Share(c) <= u.hp;
        case 19: // AboveMP
            return u.mp() > static_cast<double>(param);
        case 20: // BelowMP
            return u.mp() < static_cast<double>(param);
        case 21: // AboveTargetHp
            // Compares the strike's caster with the tested unit, with the caster on the left: a
            // caster at 500 HP against a unit at 300 is above. Equal HP satisfies neither this
            // case nor the next.
            return caster != nullptr && caster->hp > u.hp;
        case 22: // BelowTargetHp
            return caster != nullptr && caster->hp < u.hp;
        case 23: { // InState
            const auto* state =
                t.kind() == TriggerKind::State ? static_cast<const StateTriggerData*>(&t) : nullptr;
            // The state is looked for on the caster, not on the unit being tested.
            return state != nullptr && caster != nullptr &&
                   StateEffectTypeExtension::InState(state->statebits, *caster);
        }
        case 24:   // AboveTargetAttack
        case 25: { // BelowTargetAttack
            const HeroAI* from = caster != nullptr ? caster->AsHero() : nullptr;
            const HeroAI* to = u.AsHero();
            // Both sides need hero attributes to be compared; otherwise neither condition holds.
            // Equal attack also fails both.
            if (from == nullptr || to == nullptr || !from->heroProp || !to->heroProp) return false;
            const double a = from->heroProp->Full(kAtkProperty);
            const double b = to->heroProp->Full(kAtkProperty);
            return static_cast<int>(t.condition) == 24 ? a > b : a < b;
        }
        case 26: // HaveBuffNum
            return u.buffContainer != nullptr &&
                   u.buffContainer->Contains(static_cast<int>(param), static_cast<int>(t.param2));
        case 27: // DontHaveBuff
            // A unit with no buff container passes, since HasBuff is false for it.
            return !HasBuff(u, param);
        case 28: // BuffApplyGreater
            return BuffApplyFits(c) && c.hit.buffApplyCount >= static_cast<int>(param);
        case 29: // BuffApplyLess
            return BuffApplyFits(c) && c.hit.buffApplyCount <= static_cast<int>(param);
        case 30: // UseSkillRepeats
            // The count must have started: 0 leaves no remainder for any param and would otherwise
            // pass before the first skill.
            return u.SkillUseTime >= 1 && param > 0.0f &&
                   Mod(static_cast<float>(u.SkillUseTime), param) == 0.0f;
        case 31: // AttackedRepeats
            return param > 0.0f && Mod(static_cast<float>(u.AttackedTimes), param) == 0.0f;
        case 32: // AttackRepeats
            return param > 0.0f && Mod(static_cast<float>(u.AttackTimes), param) == 0.0f;
        default:
            return false;
    }
}

} // namespace

// The order matters. The death filter comes first, so it also stops records that have no trigger.
// The cool-down comes last because passing it stamps the time, and a failed condition must not use
// up the cast.
bool EffectUtils::CheckTrigger(EffectOccasion occasion, const EffectData& effect, HitVO& hit, UnitAI* unit) {
    constexpr int kNoDeathEffect = 23;
    if (occasion == EffectOccasion::Die && unit != nullptr && unit->InEffectState(kNoDeathEffect))
        return false;
    if (effect.trigger == nullptr) return true;
    if (!IsTrigger(unit, effect, *effect.trigger, hit)) return false;
    return effect.trigger->cd > 0.0f ? CheckCastCD(effect, unit, hit) : true;
}

bool EffectUtils::IsTrigger(UnitAI* unit, const EffectData& effect, const TriggerData& trigger, HitVO& hit) {
    if (hit.hasDamageVO) {
        // The trigger's damageType is a mask with one bit for each type: type 2 needs bit 2, so a
        // mask of 4 lets it through. Hits without a damage record skip this filter.
        const int bit = static_cast<int>(hit.damageVO.damageType) % 32;
        if ((trigger.damageType >> bit & 1) == 0) return false;
    }
    const bool present = unit != nullptr && !BaseAI::IsNothing(unit);
    // A negative side accepts units of either side.
    if (trigger.side >= 0 && (!present || unit->side != trigger.side)) return false;
    if (!present) return false;
    return Evaluate({*unit, trigger, effect, hit});
}

// The count of attacks a legend needs at its present step. A configured 0 means no entry, and the
// trigger's param then stands, as it does for units that are not legends.
float EffectUtils::JudgeLegendStep(const UnitAI* unit, const TriggerData& trigger) {
    const HeroAI* hero = unit != nullptr && !BaseAI::IsNothing(unit) ? unit->AsHero() : nullptr;
    if (hero == nullptr || !hero->isLegend) return trigger.param;
    const int avatar = BattleUtility::GetLegendEqUpStepConfig(hero->heroId, hero->battleLegendStep);
    return avatar != 0 ? static_cast<float>(avatar) : trigger.param;
}

// Picks whose clock counts: for a buff the unit itself if targetMustBeCaster, else the strike's
// caster; for listed kinds the caster. Other kinds pass freely whatever their cd.
bool EffectUtils::CheckCastCD(const EffectData& effect, UnitAI* unit, const HitVO& hit) {
    UnitAI* holder = nullptr;
    if (effect.kind() == EffectKind::Buff)
        holder = static_cast<const BuffData&>(effect).targetMustBeCaster ? unit : hit.caster;
    else if (IsCasterExist(effect.kind()))
        holder = hit.caster;
    else
        return true;
    HeroAI* hero = holder != nullptr && !BaseAI::IsNothing(holder) ? holder->AsHero() : nullptr;
    // Only heroes carry cast times, so any other holder passes.
    if (hero == nullptr) return true;
    const int now = BattleUtility::battleTime ? BattleUtility::battleTime->timeStamp : 0;
    // The key is the record's address within one hero, so the targets of one play share the entry
    // when the caster holds it. The first target to get here stamps the time; the next finds a
    // difference of 0 and is refused.
    auto [entry, added] = hero->lastCastTime.try_emplace(&effect, now);
    if (added) return true;
    // The gap must exceed the cool-down: a cd of 2 refuses at 120 time stamps and passes at 121. A
    // refusal leaves the old stamp, so repeated tries do not prolong the wait.
    if (static_cast<float>(now - entry->second) > effect.trigger->cd * 60.0f) {
        entry->second = now;
        return true;
    }
    return false;
}

} // namespace Vek::Module::Battle
