/*
 * Changes a strike's figure, a heal or a shield's points by the designers' records, and computes
 * the formulas those records hold. The two strike modifiers act at once on the hit they are given
 * and keep nothing. The hurt exception and the factor effect instead move into the target's
 * container, subscribe to its signals and act each time one fires, until their buff is removed.
 * The formula functions call each other to resolve nested records, and read missing units or
 * attributes as 0.
 */
#include "battle/ai/effects/ModifierEffects.h"

#include "battle/ai/effects/ChangeText.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "ui/text/Localized.h"

#include <memory>
#include <string>

namespace Vek::Module::Battle {

void DamagePreModEffect::Start(const DamagePreModData& data, const DamageParam& param) {
    if (param.hitVO == nullptr || !CheckEffectAvoidance(data, param.target)) return;
    // Every type other than IgnoreDef sets the dodge flag, so a new type needs its own branch
    // here.
    if (data.modType == ModType::IgnoreDef)
        param.hitVO->damageVO.ignoreDef = true;
    else
        param.hitVO->damageVO.ignoreDodge = true;
}

void DamageModEffect::Start(const DamageModData& data, const DamageParam& param) {
    if (param.hitVO == nullptr || param.target == nullptr) return;
    // For a summon's strike, the caster thresholds read the root summoner's hit points, not the
    // summon's own.
    const UnitAI* caster = param.caster != nullptr ? param.caster->GetRootSummoner() : nullptr;
    const UnitAI* victim = param.target;
    if (!CheckEffectAvoidance(data, param.target)) return;
    // Both tests are strict, so a unit exactly on the threshold fires neither. With hpMax 1000 and
    // a factor of 0.5, 499 counts as below, 501 as above, and 500 as neither.
    const auto below = [&data](const UnitAI* unit) {
        return unit != nullptr && unit->hp < unit->hpMax * data.triggerFactor;
    };
    const auto above = [&data](const UnitAI* unit) {
        return unit != nullptr && unit->hp > unit->hpMax * data.triggerFactor;
    };
    bool fires = false;
    switch (data.modType) {
        case DamageModType::BelowCasterHpPer:
            fires = below(caster);
            break;
        case DamageModType::BelowVictimHpPer:
            fires = below(victim);
            break;
        case DamageModType::AboveCasterHpPer:
            fires = above(caster);
            break;
        case DamageModType::AboveVictimHpPer:
            fires = above(victim);
            break;
    }
    if (!fires) return;
    // The record holds the change, not the whole multiplier: 0.25 turns a figure of 200 into 250,
    // and -0.25 turns it into 150.
    param.hitVO->damageVO.value *= static_cast<float>(data.modiferFacter + 1.0f);
    Core::Debugger::Log("Damage modifier " + std::string(data.Name()) + " scales the blow to hero " +
                        std::to_string(victim->heroId) + " of side " + std::to_string(victim->side) + " by " +
                        std::to_string(data.modiferFacter + 1.0f));
}

void HurtExEffect::Launch(const HurtExData& data, const ShieldParam& param) {
    if (param.target == nullptr || param.target->IsMaster() || param.target->buffContainer == nullptr) return;
    auto effect = std::make_unique<HurtExEffect>(data);
    // The reference is taken before the pointer is moved into the container, because the moved
    // pointer is empty afterwards. The handlers capture the same object, which moving the pointer
    // does not relocate.
    HurtExEffect& started = *effect;
    param.target->buffContainer->Keep(std::move(effect));
    started.target = param.target;
    started.buff = param.buff;
    started.beforeDamage_.On(param.target->BeforeDamage,
                             [&started](HitVO* hit) { started.HandleBeforeDamage(*hit); });
    if (param.buff != nullptr)
        started.removal_.On(param.buff->OnRemove, [&started] { started.HandleOnRemove(); });
}

bool HurtExEffect::CheckDamageType(const HitVO& hit) {
    return hit.damageVO.damageType != DamageKind::HEAL && hit.damageVO.damageType != DamageKind::COUNTER;
}

void HurtExEffect::HandleBeforeDamage(HitVO& hit) {
    DamageVO& figure = hit.damageVO;
    if (CheckDamageType(hit)) {
        switch (data.hurtExType) {
            case HurtExType::ImmunizeAllHurt:
                figure.value = 0.0;
                ++hurtCount;
                break;
            case HurtExType::CertainlyParry:
                // A blow already parried, or one that ignores parry, keeps its figure but still
                // uses up one count. Otherwise 300 becomes 150.
                if (!figure.isParry && !figure.ignoreParry) {
                    figure.isParry = true;
                    figure.value *= 0.5;
                }
                ++hurtCount;
                break;
            case HurtExType::CertainlyDodge:
                // As with the parry, a blow that was already dodged is left as it is and still
                // counts.
                if (!figure.isDodge) {
                    figure.isDodge = true;
                    figure.value = 0.0;
                }
                ++hurtCount;
                break;
        }
    }
    // The blow that reaches the count is still changed before the effect ends: with a count of 2,
    // the second blow is covered and the third is not. Without a buff, dropping the handler is all
    // that ends the effect.
    if (hurtCount >= data.count) {
        if (buff != nullptr && !buff->removed) buff->Remove();
        beforeDamage_.Off();
    }
}

void HurtExEffect::HandleOnRemove() {
    // Unhooking twice does no harm, since a hook forgets its signal on the first call.
    beforeDamage_.Off();
    removal_.Off();
    hurtCount = 0;
}

void HurtExEffect::AddDigest(DigestSink& sink) const { sink.Add(hurtCount); }

void FactorEffect::Launch(const FactorEffectData& data, const ShieldParam& param) {
    if (param.target == nullptr || param.target->buffContainer == nullptr) return;
    auto effect = std::make_unique<FactorEffect>(data);
    FactorEffect& started = *effect;
    param.target->buffContainer->Keep(std::move(effect));
    started.target = param.target;
    started.buff = param.buff;
    if (param.buff != nullptr)
        started.removal_.On(param.buff->OnRemove, [&started] { started.HandleOnRemove(); });
    // A factor of exactly 1 is passed to the text on the same side as an increase. A type other
    // than shield or heal shows an empty name.
    const float factor = data.factor;
    if (data.showText) {
        const char* key = data.type == FactorTarget::Shield ? "shield"
                          : data.type == FactorTarget::Heal ? "heal"
                                                            : nullptr;
        PopUpChange(*param.target,
                    key != nullptr ? Utils::Localized::Instance().Replace(std::string_view(key)) : "",
                    factor >= 1.0f, data.isBonus);
    }
    // One hook is enough because a record scales either shields or heals. Any other type
    // subscribes to nothing and only shows its text.
    if (data.type == FactorTarget::Shield)
        started.factor_.On(param.target->OnShieldFactor,
                           [&started](double* points) { started.OnShieldFactor(*points); });
    else if (data.type == FactorTarget::Heal)
        started.factor_.On(param.target->OnDamageFactor,
                           [&started](HitVO* hit) { started.OnDamageFactor(*hit); });
}

void FactorEffect::OnDamageFactor(HitVO& hit) const {
    // The signal hands over hits that may not be heals, and those must pass unscaled. Several
    // factor effects on one target multiply: 100 under 1.2 and 0.5 ends at 60.
    if (!hit.damageVO.isHealed) return;
    const double before = hit.damageVO.value;
    hit.damageVO.value *= data.factor;
    Note(before, hit.damageVO.value);
}

void FactorEffect::OnShieldFactor(double& points) const {
    const double before = points;
    points *= data.factor;
    Note(before, points);
}

void FactorEffect::Note(double before, double after) const {
    // Leaving early spares building the log text when no log is composed.
    if (!DevTools::DebugBattle::ComposesLog(Engine::Application::IsDevelopmentBuild())) return;
    DevTools::DebugBattle::Log(BattleString::FactorString(
        data.type == FactorTarget::Shield, std::string(data.Name()), data.factor, before, after));
}

void FactorEffect::HandleOnRemove() {
    removal_.Off();
    factor_.Off();
}

namespace {

double StatusOf(const UnitAI& unit, HeroStatus status) {
    switch (status) {
        case HeroStatus::Hp:
            return unit.hp;
        case HeroStatus::HpMax:
            return unit.hpMax;
        case HeroStatus::Mp:
            return unit.mp();
        case HeroStatus::MpMax:
            return unit.mpMax;
    }
    return 0.0;
}

} // namespace

double GetValue(const Operand& operand, const UnitAI* caster, const UnitAI* target) {
    // An owner that is neither the caster nor the target has no values.
    const UnitAI* owner = operand.owner == PropOwner::Caster   ? caster
                          : operand.owner == PropOwner::Target ? target
                                                               : nullptr;
    switch (operand.type) {
        case OperandType::HeroProp: {
            // Only heroes have attributes. A unit of another kind, a hero without them or an id
            // outside 0 to 127 yields 0 instead of a read out of range.
            const HeroAI* hero = owner != nullptr ? owner->AsHero() : nullptr;
            const int id = static_cast<int>(operand.propType);
            return hero != nullptr && hero->heroProp && id >= 0 && id < 128 ? hero->heroProp->Full(id) : 0.0;
        }
        case OperandType::HeroStatus:
            return owner != nullptr ? StatusOf(*owner, operand.status) : 0.0;
        case OperandType::Calculate:
            return operand.CalculateData != nullptr ? Calculate(*operand.CalculateData, caster, target) : 0.0;
        case OperandType::Value:
            return operand.value;
    }
    return 0.0;
}

// Operands may be formulas themselves, so records must not contain each other in a circle, or the
// recursion would not end. The missing share of hit points, for instance, nests a Minus in a
// Divide: 1000 - 400 gives 600, and 600 / 1000 gives 0.6.
double Calculate(const CalculateData& data, const UnitAI* caster, const UnitAI* target) {
    const double one = GetValue(data.value1, caster, target);
    const double two = GetValue(data.value2, caster, target);
    switch (data.operatorType) {
        case OperatorType::Plus:
            return one + two;
        case OperatorType::Minus:
            return one - two;
        case OperatorType::Mutiple:
            return one * two;
        case OperatorType::Divide:
            return one / two;
    }
    return 0.0;
}

// With a stack buff named, no target or no container gives a count of 0, which makes the whole
// factor 0 rather than 1. Three stacks and a formula result of 0.05 give 0.15.
double GetFactor(const FactorData& data, const UnitAI* caster, const UnitAI* target) {
    double factor = 1.0;
    if (data.buffStackNum != nullptr)
        factor = target != nullptr && target->buffContainer != nullptr
                     ? target->buffContainer->BuffStackNum(data.buffStackNum->uid)
                     : 0.0;
    if (data.CalculateData != nullptr) factor *= Calculate(*data.CalculateData, caster, target);
    return factor;
}

} // namespace Vek::Module::Battle
