/*
 * Works out heals and runs the two lasting shields. A heal is a figure made from the properties of
 * healer and receiver and sent through the target's Damage as a HEAL hit; what overflows can
 * become a shield. ShieldEffect takes its points off a hit before the damage lands, while
 * HealShieldEffect answers damage taken with a heal prepared at its start. Both are stored in the
 * target's buff container only after their start succeeded, listen to the target's events, and
 * drop hooks and visual in their HandleOnRemove, which the carrying buff's removal triggers.
 */
#include "battle/ai/effects/HealEffects.h"

#include "battle/ai/effects/FxEffect.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>

namespace Vek::Module::Battle {

namespace {

// Property ids read from the receiver by CalculateHeal. The first and third are flat amounts, the
// other two are fractions of the multiplier, so 0.2 stands for 20 percent.
constexpr int kHealInc = 49, kHealIncPer = 50, kHealDec = 51, kHealDecPer = 52;

// A missing unit, a unit that is no hero and a hero without properties count as 0, so a shield
// based on them gets 0 points instead of failing.
double Full(const UnitAI* unit, int id) {
    const HeroAI* hero = unit != nullptr ? unit->AsHero() : nullptr;
    return hero != nullptr && hero->heroProp ? hero->heroProp->Full(id) : 0.0;
}

// The container of the unit an effect acts on keeps the effect; a unit without one
// (soldiers) takes no lasting effect.
BuffContainer* Keeper(UnitAI* unit, const EffectData& data) {
    if (unit != nullptr && unit->buffContainer != nullptr) return unit->buffContainer;
    Core::Debugger::LogWarning(std::string(data.Name()) +
                               ": its target carries no buffs; the effect is dropped");
    return nullptr;
}

} // namespace

void HealEffect::CalculateHeal(DamageVO& figure, const HealData& data, const IHeroProps& caster,
                               const IHeroProps& receiver) {
    double basis = 0.0;
    switch (data.healCalc) {
        case HealCalc::CasterAtk:
            basis = caster.Full(kAtkProperty);
            break;
        case HealCalc::TargetHpMax:
            basis = receiver.Full(kHpProperty);
            break;
        case HealCalc::TargetAtk:
            basis = receiver.Full(kAtkProperty);
            break;
        default:
            // Kinds not named above use the caster's health property.
            basis = caster.Full(kHpProperty);
            break;
    }
    basis *= data.factor;
    figure.isHealed = true;
    // Flat changes come after the factor and before the multiplier. A basis of 1000 with factor
    // 0.5, flat 50 up and 20 down, fractions 0.2 up and 0.1 down gives (500 + 50 - 20) * (1.2 -
    // 0.1) = 583. The floor of 0 keeps strong reductions from turning the heal into a loss.
    figure.value = std::max(0.0, (basis + receiver.Full(kHealInc) - receiver.Full(kHealDec)) *
                                     ((receiver.Full(kHealIncPer) + 1.0) - receiver.Full(kHealDecPer)));
}

void HealEffect::Start(const DamageParam& param) {
    HeroAI* target = param.target;
    // Invulnerability keeps heals out as well as harm.
    if (target == nullptr || target->isInvulnerable || !target->IsAlive()) return;
    if (!CheckEffectAvoidance(data, target)) return;
    if (param.caster == nullptr || !param.caster->heroProp || !target->heroProp) {
        Core::Debugger::LogError("HealEffect " + std::string(data.Name()) +
                                 ": no healing hero, nothing healed");
        return;
    }
    // The heal travels in a hit of its own, so the figures of the strike that caused it stay as
    // they are; only the owner is carried over.
    HitVO heal;
    heal.owner = param.hitVO != nullptr ? param.hitVO->owner : nullptr;
    heal.caster = param.caster;
    heal.mainTarget = target;
    heal.damageVO.damageType = DamageKind::HEAL;
    heal.damageVO.attackType = data.attackType;
    CalculateHeal(heal.damageVO, data, *param.caster->heroProp, *target->heroProp);
    // The returned overheal feeds the shield: 200 with a shieldFactor of 0.5 launches one preset
    // to 100 points. The preset counts only when the shield record's shieldCalc is none of the
    // four computed kinds.
    const double overheal = target->Damage(heal);
    if (overheal > 0.0 && data.overflowShield != nullptr) {
        ShieldParam shield;
        shield.caster = param.caster;
        shield.target = target;
        ShieldEffect::Launch(*data.overflowShield, shield, overheal * data.shieldFactor);
    }
}

ShieldEffect* ShieldEffect::Launch(const ShieldData& data, const ShieldParam& param, double presetPoints) {
    BuffContainer* keeper = Keeper(param.target, data);
    if (keeper == nullptr) return nullptr;
    auto shield = std::make_unique<ShieldEffect>(data);
    // Set before Start, which either overwrites the preset or lets it stand. When Start refuses,
    // the unique pointer drops the shield and the caller gets null; otherwise the returned pointer
    // is owned by the container.
    shield->shieldPoint_ = presetPoints;
    if (!shield->Start(param)) return nullptr;
    ShieldEffect* standing = shield.get();
    keeper->Keep(std::move(shield));
    return standing;
}

// Needs a target that is not null, which Launch ensures through Keeper. Avoidance is tested before
// any hook is set, so a refused shield leaves nothing behind on the unit.
bool ShieldEffect::Start(const ShieldParam& param) {
    if (!CheckEffectAvoidance(data, param.target)) return false;
    caster = param.caster;
    switch (data.shieldCalc) {
        case ShieldCalc::CasterAtk:
            shieldPoint_ = Full(caster, kAtkProperty) * data.factor;
            break;
        case ShieldCalc::CasterHpMax:
            shieldPoint_ = Full(caster, kHpProperty) * data.factor;
            break;
        case ShieldCalc::TargetHpMax:
            shieldPoint_ = Full(param.target, kHpProperty) * data.factor;
            break;
        case ShieldCalc::TargetAtk:
            shieldPoint_ = Full(param.target, kAtkProperty) * data.factor;
            break;
        default:
            break; // the preset points stand
    }
    target = param.target;
    buff = param.buff;
    // Passed by address so that the target can scale the points, preset ones included. It has to
    // come before the trace and the hooks, which use the final value.
    target->ShieldFactor(&shieldPoint_);
    if (EffectUtils::Traces())
        EffectUtils::Trace(caster, target,
                           BattleString::ShieldString(caster, target, data.shieldCalc, shieldPoint_,
                                                      std::string(data.Name())));
    // The handlers capture this, so the effect must keep its address while hooked; it does,
    // because only the owning pointer moves into the container.
    beforeDamage_.On(target->BeforeDamage, [this](HitVO* hit) { HandleBeforeDamage(*hit); });
    purge_.On(target->OnShieldPurge, [this] { PurgeShield(); });
    if (buff != nullptr) removal_.On(buff->OnRemove, [this] { HandleOnRemove(); });
    fxEffect = FxEffect::Play(data.fxData, *target);
    ShieldContinueBuff();
    RetargetEffect(caster);
    return true;
}

// Absorbs damage up to the points left. 300 points against 500 damage let 200 through, collect 300
// and break the shield; against 120 damage nothing gets through and 180 points remain.
void ShieldEffect::HandleBeforeDamage(HitVO& hit) {
    DamageVO& figure = hit.damageVO;
    // A figure already brought down to 0 is passed over, so a further shield on the same unit
    // spends nothing on it.
    if (figure.damageType == DamageKind::HEAL || figure.value == 0.0 || shieldPoint_ == 0.0) return;
    // Physic takes only AttackType::Attack and Magic takes only the rest; another shield type
    // takes both.
    if (data.shieldType == ShieldType::Physic && figure.attackType != AttackType::Attack) return;
    if (data.shieldType == ShieldType::Magic && figure.attackType == AttackType::Attack) return;
    // Only the first shield to touch the hit notes the full figure. isShield is set further down,
    // so later shields leave that note alone.
    if (!figure.isShield) figure.valueBeforeShield = figure.value;
    // An exact match counts as broken: 300 points against 300 damage end the shield with nothing
    // let through.
    isBroken = shieldPoint_ <= figure.value;
    if (isBroken) {
        figure.value -= shieldPoint_;
        collectDamage += shieldPoint_;
        shieldPoint_ = 0.0;
    } else {
        shieldPoint_ -= figure.value;
        collectDamage += figure.value;
        figure.value = 0.0;
    }
    // A used-up shield ends (laying its broken or unbroken buffs) before it strikes back;
    // the container keeps the effect for the battle, so it may still strike.
    if (shieldPoint_ == 0.0) Remove();
    figure.isShield = true;
    TriggerDamage(hit);
}

void ShieldEffect::TriggerDamage(HitVO& hit) {
    if (data.triggerDamage == nullptr || data.triggerDamage->kind() != EffectKind::Damage) return;
    // A COUNTER hit is absorbed like others but draws no answering strike.
    if (hit.damageVO.damageType == DamageKind::COUNTER) return;
    UnitAI* attacker = hit.caster;
    if (attacker == nullptr || BaseAI::IsNothing(attacker) || attacker->IsMaster()) return;
    DamageParam strike;
    // The roles stay those of the incoming hit: the attacker is the caster and the shield's bearer
    // the target.
    strike.hitVO = &hit;
    strike.caster = attacker->AsHero();
    strike.target = target->AsHero();
    DamageEffect(static_cast<const DamageData&>(*data.triggerDamage)).Start(strike);
}

// isBroken is not set here, so a purge does not itself count as a break when the ending buffs are
// chosen.
void ShieldEffect::PurgeShield() {
    shieldPoint_ = 0.0;
    Remove();
}

// While the carrying buff stands, the end goes through it, and its OnRemove event calls
// HandleOnRemove. Without a buff, or with one already removed, the end is run directly.
void ShieldEffect::Remove() {
    if (buff != nullptr && !buff->removed)
        buff->Remove();
    else
        HandleOnRemove();
}

void ShieldEffect::HandleOnRemove() {
    // The end can be reached from the buff's event and from Remove, and the steps below strike and
    // lay or remove buffs, which may lead back here. Setting the flag first makes them run once.
    if (ended_) return;
    ended_ = true;
    if (Engine::GameObject* shown = fxEffect.Get()) Engine::Object::Destroy(shown);
    // Unhooked before the closing strike and buffs, so the ended shield no longer reacts to what
    // they cause.
    beforeDamage_.Off();
    purge_.Off();
    removal_.Off();
    RemoveTriggerDamage();
    RemoveTriggerBuff();
    for (Buff* continued : continueBuffs)
        if (!continued->removed) continued->Remove();
}

// Lays the bearer's buffs that last as long as the shield and notes them for HandleOnRemove to
// take off. shieldBuffType is a set of bits, so one entry can also be laid again at the end.
void ShieldEffect::ShieldContinueBuff() {
    for (const ShieldBuffData& entry : data.shieldBuff) {
        if ((entry.shieldBuffType & static_cast<int>(ShieldBuffType::ShieldContinue)) == 0 ||
            entry.buff == nullptr)
            continue;
        BuffParam start;
        start.caster = caster;
        start.target = target;
        if (Buff* laid = Buff::Lay(*entry.buff, start)) continueBuffs.push_back(laid);
    }
}

void ShieldEffect::RetargetEffect(HeroAI* by) {
    const ShieldRetargetData& retarget = data.retargetData;
    // Without buff records to lay there is nothing to search for (and nothing to draw).
    const bool laysBuffs =
        std::any_of(retarget.effects.begin(), retarget.effects.end(),
                    [](const EffectData* e) { return e != nullptr && e->kind() == EffectKind::Buff; });
    if (!laysBuffs || by == nullptr) return;
    HitVO strike;
    strike.owner = by;
    strike.caster = by;
    EffectUtils::ReSearchAoeTargets(by, retarget.aoeArchor, retarget.aoeData, retarget.aoeParam, strike);
    // Searched once and copied, so each buff record goes to the same units: two records and three
    // units make up to six buffs. A search that set no targets gives an empty list.
    const std::vector<UnitAI*> found = strike.allTargets.value_or(std::vector<UnitAI*>{});
    for (const EffectData* entry : retarget.effects) {
        if (entry == nullptr || entry->kind() != EffectKind::Buff) continue;
        for (UnitAI* unit : found) {
            BuffParam start;
            start.caster = caster;
            start.target = unit;
            if (Buff* laid = Buff::Lay(static_cast<const BuffData&>(*entry), start))
                continueBuffs.push_back(laid);
        }
    }
}

void ShieldEffect::RemoveTriggerDamage() {
    // Taken and cleared before the early returns, so the sum is paid out at most once. Absorbed
    // amounts of 120 and 180 become one COUNTER figure of 300.
    const double collected = collectDamage;
    collectDamage = 0.0;
    if (collected == 0.0 || data.brokenTriggerDamage == nullptr ||
        data.brokenTriggerDamage->kind() != EffectKind::Damage || caster == nullptr)
        return;
    // The foe is whoever the shield's caster is attacking now, not the unit whose hit broke the
    // shield. Without a living one the collected sum is lost.
    UnitAI* foe = caster->attackTarget();
    if (foe == nullptr || BaseAI::IsNothing(foe) || !foe->IsAlive()) return;
    HitVO strike;
    strike.caster = caster;
    strike.damageVO.damageType = DamageKind::COUNTER;
    strike.damageVO.value = collected;
    DamageParam param;
    param.hitVO = &strike;
    param.caster = foe->AsHero();
    param.target = caster;
    DamageEffect(static_cast<const DamageData&>(*data.brokenTriggerDamage)).Start(param);
}

void ShieldEffect::RemoveTriggerBuff() {
    for (const ShieldBuffData& entry : data.shieldBuff) {
        if (entry.buff == nullptr) continue;
        const bool onBreak = (entry.shieldBuffType & static_cast<int>(ShieldBuffType::BrokenWhenRemove)) != 0;
        const bool onEnd = (entry.shieldBuffType & static_cast<int>(ShieldBuffType::UnbrokenWhenRemove)) != 0;
        // An entry with both bits is laid however the shield ended, one with only the
        // ShieldContinue bit is not laid here. These buffs are not noted in continueBuffs, so they
        // outlast the shield.
        if (!((onBreak && isBroken) || (onEnd && !isBroken))) continue;
        BuffParam start;
        start.caster = caster;
        start.target = target;
        Buff::Lay(*entry.buff, start);
    }
}

void ShieldEffect::AddDigest(DigestSink& sink) const {
    sink.Add(shieldPoint_);
    sink.Add(collectDamage);
    sink.Add(ended_);
}

void HealShieldEffect::Launch(const HealShieldData& data, const ShieldParam& param, HitVO& hit) {
    // The buff is required because a purge and the last firing both end this shield through it,
    // and the handlers read it without a test.
    if (param.buff == nullptr) {
        Core::Debugger::LogError(std::string(data.Name()) +
                                 ": a heal shield needs a carrying buff; not started");
        return;
    }
    BuffContainer* keeper = Keeper(param.target, data);
    if (keeper == nullptr) return;
    auto shield = std::make_unique<HealShieldEffect>(data);
    if (shield->Start(param, hit)) keeper->Keep(std::move(shield));
}

bool HealShieldEffect::Start(const ShieldParam& param, HitVO& hit) {
    if (!CheckEffectAvoidance(data, param.target)) return false;
    if (data.healData == nullptr || param.caster == nullptr || !param.caster->heroProp ||
        !param.target->heroProp) {
        Core::Debugger::LogError("HealShieldEffect " + std::string(data.Name()) +
                                 ": no heal record or no healing hero; not started");
        return false;
    }
    timesLeft = data.times;
    target = param.target;
    buff = param.buff;
    onDamage_.On(target->OnDamage, [this](const HitVO* taken) { HandleOnDamage(*taken); });
    purge_.On(target->OnShieldPurge, [this] {
        if (!buff->removed) buff->Remove();
    });
    removal_.On(buff->OnRemove, [this] { HandleOnRemove(); });
    fxEffect = FxEffect::Play(data.fxData, *target);
    skillHitVO.owner = hit.owner;
    skillHitVO.caster = param.caster;
    skillHitVO.mainTarget = target;
    skillHitVO.damageVO.damageType = DamageKind::HEAL;
    skillHitVO.damageVO.attackType = data.healData->attackType;
    // Worked out once from the properties at this moment; later changes to the healer's or the
    // bearer's properties do not enter the figure.
    HealEffect::CalculateHeal(skillHitVO.damageVO, *data.healData, *param.caster->heroProp,
                              *param.target->heroProp);
    if (EffectUtils::Traces())
        EffectUtils::Trace(
            param.caster, target,
            BattleString::HealShieldString(param.caster, target, skillHitVO.damageVO.attackType,
                                           skillHitVO.damageVO.value, std::string(data.Name())));
    return true;
}

void HealShieldEffect::HandleOnDamage(const HitVO& hit) {
    // Skipping HEAL hits also keeps the shield's own heal from setting it off again.
    if (hit.damageVO.damageType == DamageKind::HEAL || hit.damageVO.value == 0.0) return;
    // The prepared figure itself, every time: what scales a heal on its way in (a factor
    // effect on the bearer) scales it again at each firing.
    target->Damage(skillHitVO);
    // Counted after the heal, so the last firing still heals: times 3 heals on three damaging hits
    // and removes the buff on the third, and times 0 still heals once.
    timesLeft -= 1.0;
    FxEffect::Play(data.healFxData, *target);
    if (timesLeft <= 0.0 && !buff->removed) buff->Remove();
}

// Reached through the buff's removal, whether that came from a purge, the last firing or the buff
// itself.
void HealShieldEffect::HandleOnRemove() {
    if (Engine::GameObject* shown = fxEffect.Get()) Engine::Object::Destroy(shown);
    onDamage_.Off();
    purge_.Off();
    removal_.Off();
}

void HealShieldEffect::AddDigest(DigestSink& sink) const { sink.Add(timesLeft); }

} // namespace Vek::Module::Battle
