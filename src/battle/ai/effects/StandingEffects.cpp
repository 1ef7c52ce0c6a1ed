/*
 * Changes a hero's attributes and battle values, strips buffs and shields, and brings fallen
 * heroes back. PropertyEffect::Launch hands a new effect to the target's buff container and starts
 * it; Start tests range, immunity, id and avoidance in turn, works out the amount and applies it
 * once. The amount stays in value and the success in applied_, and HandleOnRemove reads both when
 * the carrying buff or stack goes. The purge and the revive keep no state of their own: each is a
 * single static call.
 */
#include "battle/ai/effects/StandingEffects.h"

#include "battle/ai/effects/FxEffect.h"

#include "battle/ai/effects/ChangeText.h"
#include "battle/ai/effects/EffectUtils.h"

#include "battle/ai/effects/ModifierEffects.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/BattleString.h"
#include "battle/core/units/BuffStack.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "player/props/PropConfig.h"
#include "proto/PropConfig.h"

#include <algorithm>
#include <memory>

namespace Vek::Module::Battle {

namespace {

// These are plain integers because heroProp->Full and PlusProp take the attribute id as an int. A
// wrong number here would compile and quietly read or change another attribute.
constexpr int kPhyDef = 11, kMagDef = 14, kDmgDec = 35, kDmgDecPer = 36;
constexpr int kGaugeAddPer = static_cast<int>(EffectPropertyId::GaugeAddPer);
constexpr int kGauge = static_cast<int>(EffectPropertyId::Gauge);
constexpr int kAtkSpeedPer = static_cast<int>(EffectPropertyId::AtkSpeedPer);
constexpr int kEng = 83;
constexpr int kMpAtkAdd = static_cast<int>(EffectPropertyId::MpAtkAdd);
constexpr int kHpLowerBound = static_cast<int>(EffectPropertyId::HPLowerBound);
constexpr int kHpAdd = 3, kHpPer = 4;
// The living figures' sorting layer, above the fallen ones'.
constexpr int kLivingLayer = 1;

bool InState(UnitAI& unit, StateEffectType type) { return unit.InEffectState(static_cast<int>(type)); }

} // namespace

void PropertyEffect::Launch(const PropertyEffectData& data, const PropertyEffectParam& param) {
    HeroAI* target = param.target;
    if (target == nullptr || target->buffContainer == nullptr || param.hitVO == nullptr) return;
    auto effect = std::make_unique<PropertyEffect>(data);
    PropertyEffect& started = *effect;
    // The container becomes the owner before the start, since the removal hooks capture the
    // effect's address and need it to stay alive. Moving the unique pointer does not move the
    // object, so the reference taken above still holds.
    target->buffContainer->Keep(std::move(effect));
    started.Start(*param.hitVO, param.caster, target);
}

double PropertyEffect::Amount(const HeroAI& on) const {
    const HitVO& hit = *hitVo;
    const double v = data.value;
    // A hero without heroProp counts as having 0 in every attribute, so amounts based on
    // attributes come out as 0 for it.
    const auto full = [&on](int id) { return on.heroProp ? on.heroProp->Full(id) : 0.0; };
    switch (data.calcType) {
        case CalcType::None:
            return v;
        case CalcType::HpLose:
            return (on.hpMax - on.hp) * v;
        case CalcType::HpLosePer:
            // The lost share of the HP bar times the value: 400 of 1000 HP with a value of 0.5
            // gives 600 * 0.5 / 1000 = 0.3. The test for 0 avoids a division by zero.
            return on.hpMax != 0.0 ? (on.hpMax - on.hp) * v / on.hpMax : 0.0;
        case CalcType::attack:
            return full(kAtkProperty) * v;
        case CalcType::HpMax:
            return full(kHpProperty) * v;
        case CalcType::PhyDef:
            return full(kPhyDef) * v;
        case CalcType::MagDef:
            return full(kMagDef) * v;
        case CalcType::AllDef:
            return (full(kPhyDef) + full(kMagDef)) * v;
        case CalcType::DmgDec:
            return full(kDmgDec) * v;
        case CalcType::DmgDecPer:
            return full(kDmgDecPer) * v;
        case CalcType::DmgValue:
            // The sign follows the kind of strike. With a value of 0.1, damage of 200 gives 20 and
            // a heal of 200 gives -20; a strike that did neither gives 0.
            if (hit.damageVO.isDamaged) return hit.damageVO.value * v;
            if (hit.damageVO.isHealed) return hit.damageVO.value * -v;
            return 0.0;
        case CalcType::HpDelta:
            return hit.deltaHp * v;
    }
    return 0.0;
}

void PropertyEffect::Start(HitVO& hit, HeroAI* caster, HeroAI* on) {
    target = on;
    hitVo = &hit;
    // The removal hooks are set before any of the tests below can return. An effect that was
    // turned away therefore still gets its removal call, and applied_ being false keeps that call
    // from taking back an amount that was never given.
    if (hit.carryBuff != nullptr) {
        carryBuff = hit.carryBuff;
        buffRemoval_.On(carryBuff->OnRemove, [this] { HandleOnRemove(); });
    }
    if (hit.carryStackBuff != nullptr) {
        carryStackBuff = hit.carryStackBuff;
        stackRemoval_.On(carryStackBuff->OnRemove, [this] { HandleOnRemove(); });
    }
    // This is only logged; the effect carries on.
    if (data.occasion == EffectOccasion::BuffFirstAdd)
        Core::Debugger::LogError(std::string(data.Name()) + " in FirstAdd");
    if (on->isInvulnerable || !on->IsAlive()) return;
    if (data.properHeroRangeType != PropertyHeroRangeType::None) {
        const int range = on->heroData() != nullptr ? static_cast<int>(on->heroData()->rangeType) : -1;
        // The record's range types are numbered one above the hero's, so a hero of range 0 is
        // matched by a record value of 1.
        if (static_cast<int>(data.properHeroRangeType) != range + 1) return;
    }
    const int id = static_cast<int>(data.propertyId);
    struct Immunity {
        int id;
        StateEffectType state;
        const char* log;
    };
    static constexpr Immunity kImmunities[] = {
        {kGauge, StateEffectType::ImmuneManaBurn, "ImmuneManaBurn"},
        {kAtkSpeedPer, StateEffectType::ImmuneSlow, "ImmuneSlow"},
        {kGaugeAddPer, StateEffectType::ImmuneReduceSPSpeed, "ImmuneReduceSPSpeed"}};
    for (const Immunity& immunity : kImmunities) {
        // Immunity blocks only a lowering, judged by the sign of the record's value and not by the
        // computed amount. Raising the same attribute goes through. The carrying buff is flagged
        // for removal too, so it does not stay on without its effect.
        if (data.value < 0.0f && id == immunity.id && InState(*on, immunity.state)) {
            if (carryBuff != nullptr) carryBuff->SetToRemove(true);
            Core::Debugger::Log(immunity.log);
            return;
        }
    }
    // Ids 0 to 127 are accepted, and the two named ones are let through wherever they lie, because
    // the switch below gives each its own case.
    if ((id < 0 || id > 127) && id != kMpAtkAdd && id != kHpLowerBound) {
        Core::Debugger::LogError(std::string(data.Name()) + ": attribute id " + std::to_string(id) +
                                 " is outside the attribute set; ignored");
        return;
    }
    if (!CheckEffectAvoidance(data, on)) return;
    // The amount is fixed at this moment from the target's current values. Later changes to its HP
    // or attributes do not alter it, which lets the removal subtract exactly what was added.
    value = Amount(*on);
    if (data.factorData != nullptr) value *= GetFactor(*data.factorData, caster, on);
    switch (id) {
        case kHpAdd:
            // Current and maximum HP move together: 300 of 1000 with an amount of 200 becomes 500
            // of 1200.
            on->SetHp(on->hp + value, on->hpMax + value);
            break;
        case kHpPer: {
            // An amount of 0.2 scales both figures by 1.2, so 500 of 1000 becomes 600 of 1200 and
            // the filled share stays the same. An amount below -1 is held at a scale of 0, so HP
            // cannot turn negative.
            const double scale = std::max(0.0, value + 1.0);
            on->SetHp(on->hp * scale, on->hpMax * scale);
            break;
        }
        case kGauge:
            on->ChangeGauge(value);
            break;
        case kEng:
            on->AddEnerge(value);
            break;
        case kMpAtkAdd:
            on->mpAddAtk = value;
            break;
        case kHpLowerBound:
            // The floor is a share of maximum HP straight from the record and replaces the amount
            // worked out above: 0.1 with 2000 maximum HP gives 200.
            value = on->hpMax * data.value;
            on->hpMin = value;
            break;
        default:
            on->PlusProp(id, value);
            break;
    }
    applied_ = true;
    if (EffectUtils::Traces())
        EffectUtils::Trace(
            caster, on,
            BattleString::PropertyString(caster, on, data.propertyId, value, std::string(data.Name())));
    // The attack cooldown is worked out anew whenever this attribute changes, here and again on
    // removal.
    if (id == kAtkSpeedPer) on->ResetAttackCdMax();
    if (data.showText && !BattleUtility::LogicOnly) ShowChange(id, *on);
    fxEffect = FxEffect::Play(data.fxData, *on);
}

void PropertyEffect::ShowChange(int id, const HeroAI& on) const {
    // Ids outside 0 to 127 are not looked up at all; they end in the logged error, without a
    // popup.
    const Props::PropConfig::Row row = id >= 0 && id < 128 ? Props::PropConfig::GetInstance(id) : nullptr;
    if (row == nullptr) {
        Core::Debugger::LogError("PropertyConfig doesn't contain id " + std::to_string(id));
        return;
    }
    PopUpChange(on, row->name(), value >= 0.0, data.isBonus);
}

void PropertyEffect::HandleOnRemove() {
    buffRemoval_.Off();
    stackRemoval_.Off();
    if (Engine::GameObject* shown = fxEffect.Get()) Engine::Object::Destroy(shown);
    if (!applied_ || target == nullptr) return;
    // Cleared before the amount is taken back, so a second removal call, such as one from the
    // stack after one from the buff, finds nothing left to undo.
    applied_ = false;
    const int id = static_cast<int>(data.propertyId);
    if (id == kMpAtkAdd) {
        Core::Debugger::LogError("this property could never be removed!!!!!!!!!!!!!!!!!!");
        return;
    }
    if (id == kHpLowerBound) {
        // The floor is the unit's, not an attribute: its removal takes the floor away.
        target->hpMin = 0.0;
        return;
    }
    // Each application of a stack replays its records, so each of its property effects
    // takes back its own amount: scaling by the count would take the stack's whole sum
    // back once per application and leave the attribute below where it started.
    target->PlusProp(id, -value);
    if (id == kAtkSpeedPer) target->ResetAttackCdMax();
}

// Amount and applied flag both enter the digest, so two runs that differ in either one give
// different input to it.
void PropertyEffect::AddDigest(DigestSink& sink) const {
    sink.Add(value);
    sink.Add(applied_);
}

void PurgeEffect::Start(const PurgeDate& data, const DamageParam& param) {
    HeroAI* target = param.target;
    if (target == nullptr || !CheckEffectAvoidance(data, target)) return;
    if (target->buffContainer != nullptr)
        for (int uid : data.buffUids) target->buffContainer->PurgeBuffs(uid, data.purgeType);
    // Having no listener on OnShieldPurge is taken as having no shield to end. The caster's own
    // event is reached only past this test, so it does not fire for a purge that met no shield.
    if (data.purgeEffectType != PurgeEffectType::Shield || target->OnShieldPurge.ListenerCount() == 0) return;
    target->OnShieldPurge.Dispatch();
    if (param.caster != nullptr && param.caster->OnPurgeOtherShield.ListenerCount() != 0)
        param.caster->OnPurgeOtherShield.Dispatch();
}

void ReviveEffect::Start(const ReviveData& data, const DamageParam& param) {
    HeroAI* target = param.target;
    if (target == nullptr) return;
    // Both range checks are written as a negated "in range", which also turns away NaN, since
    // every comparison with NaN is false. They come before the first change, so a bad record
    // leaves the target as it was.
    if (!(data.hpPercent > 0.0f && data.hpPercent <= 1.0f)) {
        Core::Debugger::LogError("Wrong revive hp " + std::to_string(data.hpPercent));
        return;
    }
    if (!(data.mp >= 0.0f && data.mp <= target->mpMax)) {
        Core::Debugger::LogError("Wrong revive mp " + std::to_string(data.mp));
        return;
    }
    if (!CheckEffectAvoidance(data, target)) return;
    Engine::GameObject* object = target->GetGameObject();
    if (BattleUtility::battleSchedular != nullptr)
        object->SetLocalPosition(BattleUtility::battleSchedular->GetRevivePoint(target->side));
    // The formation anchor is moved to where the figure now stands, in world coordinates;
    // otherwise it would stay where it was before the revive.
    if (target->formationTransform != nullptr) target->formationTransform->SetPosition(object->Position());
    target->state(UnitState::IDLE);
    // The fallen figure stands again, at once, among the living.
    BattlePresenter::Current().AvatarAction(*target, "idle");
    BattlePresenter::Current().Fade(*target, true);
    BattlePresenter::Current().Layer(*target, kLivingLayer);
    // Old buffs go before the initial ones are laid again; the other way round, RemoveAll would
    // take the new ones too.
    if (target->buffContainer != nullptr) target->buffContainer->RemoveAll();
    target->SetInitializeInitBuff();
    // The maximum is read after the buffs have been renewed, so the share applies to whatever
    // maximum they leave: 0.3 of 2000 gives 600.
    target->SetHp(target->hpMax * data.hpPercent, target->hpMax);
    target->mp(data.mp);
    AddReviveEffect(data, *target);
    // Control comes back only once position, state, buffs, HP and mp are all set.
    target->Control();
    target->ReviveCD();
}

void ReviveEffect::AddReviveEffect(const ReviveData& data, HeroAI& target) {
    FxEffect::Play(data.reviveEffect, target);
}

} // namespace Vek::Module::Battle
