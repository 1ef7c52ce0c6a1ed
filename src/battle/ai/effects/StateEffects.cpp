/*
 * Lays states on heroes, splits damage along a chain and keeps a unit's HP above a floor.
 * StateEffect is a pair of static calls whose results live in the hero's EffectStateVO, filed
 * under the group of the carrying buff. SoulChainEffect and UnyieldingEffect are objects owned by
 * the target's buff container; they work through hooks on the target's damage events and end by
 * switching those hooks off. The damage handlers change the strike in place, so whatever reads it
 * afterwards sees the reduced figure.
 */
#include "battle/ai/effects/StateEffects.h"

#include "battle/ai/effects/FxEffect.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/EffectStateVO.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <memory>

namespace Vek::Module::Battle {

namespace {

bool Holds(UnitAI& unit, StateEffectType type) { return unit.InEffectState(static_cast<int>(type)); }

// Depends on the numeric order of StateEffectType: a new state placed among the values 0 to 6
// would fall under ImmuneAllState without any change here.
bool IsControlOrBasic(StateEffectType type) {
    const int value = static_cast<int>(type);
    return (value >= 0 && value <= 6) || type == StateEffectType::Poisoned ||
           type == StateEffectType::Shackle;
}

// The refusal a state meets on the unit, or none.
const char* Refusal(UnitAI& unit, StateEffectType type) {
    // This comes first and holds for every state, the immunities included. The caller tests the
    // result only for null and logs the text.
    if (unit.isInvulnerable || !unit.IsAlive()) return "Invulnerable!";
    if (type == StateEffectType::Silence && Holds(unit, StateEffectType::ImmuneSilence))
        return "ImmuneSilence";
    if (type == StateEffectType::Shackle && Holds(unit, StateEffectType::ImmuneShackle))
        return "ImmuneShackle";
    const bool stunLike = type == StateEffectType::Stunned || type == StateEffectType::Confused ||
                          type == StateEffectType::Freezed || type == StateEffectType::HitBack;
    if (stunLike && Holds(unit, StateEffectType::ImmuneStun)) return "ImmuneStun";
    if (IsControlOrBasic(type) && Holds(unit, StateEffectType::ImmuneAllState)) return "ImmuneStun";
    return nullptr;
}

} // namespace

void StateEffect::PurgeEffectType(BuffContainer* container, int pid) {
    if (container == nullptr) return;
    // One matching record is enough to end the whole buff, along with its other effects. The kind
    // is tested first because the static cast below does not check the type itself.
    container->PurgeBuffPred([pid](const Buff& buff) {
        return std::any_of(buff.effects.begin(), buff.effects.end(), [pid](const EffectData* effect) {
            if (effect == nullptr || effect->kind() != EffectKind::PropertyEffect) return false;
            const auto& property = static_cast<const PropertyEffectData&>(*effect);
            return static_cast<int>(property.propertyId) == pid && property.value < 0.0f;
        });
    });
}

void StateEffect::Start(const StateEffectData& data, const StateEffectParam& param) {
    HeroAI* hero = param.target != nullptr ? param.target->AsHero() : nullptr;
    EffectStateVO* states = hero != nullptr ? hero->effectStateVO() : nullptr;
    if (states == nullptr) return;
    HeroAI* from = param.caster != nullptr ? param.caster->AsHero() : nullptr;
    Buff* carrier = param.hitVO != nullptr ? param.hitVO->carryBuff : nullptr;
    // Only a buff's removal takes a state off again: one laid without a buff would hold for good.
    if (carrier == nullptr) {
        Core::Debugger::LogError("StateEffect " + std::string(data.Name()) +
                                 " played without a carrying buff; refused");
        return;
    }
    const int group = carrier->gourpId;
    // Taking a state off skips avoidance and refusal, so a unit that has become immune or has died
    // in the meantime can still lose it.
    if (!param.bAddOrRemove) {
        states->UnSetState(group, data.stateType, from);
        if (Engine::GameObject* shown = states->RemoveFxEffect(group, data.stateType))
            Engine::GameObject::Destroy(shown);
        return;
    }
    if (!CheckEffectAvoidance(data, hero)) return;
    if (const char* refusal = Refusal(*hero, data.stateType)) {
        // The refusal is noted under the buff's group before the buff is ended, so it is already
        // on record for whatever the removal sets off. The test of removed avoids ending a buff
        // that has already gone.
        states->Immuned(group, data.stateType);
        if (!carrier->removed) carrier->Remove();
        Core::Debugger::Log(refusal);
        return;
    }
    // A new immunity clears the slows already on the hero, while PropertyEffect::Start turns away
    // later ones by the same test for a negative record value. Both halves are needed, since
    // neither covers the other's moment.
    if (data.stateType == StateEffectType::ImmuneSlow)
        PurgeEffectType(hero->buffContainer, static_cast<int>(EffectPropertyId::AtkSpeedPer));
    if (data.stateType == StateEffectType::ImmuneReduceSPSpeed)
        PurgeEffectType(hero->buffContainer, static_cast<int>(EffectPropertyId::GaugeAddPer));
    states->SetState(data.stateType, from);
    // The visual is filed under the same group and state that the removal branch looks up. Without
    // a visual nothing is filed.
    if (Engine::GameObject* shown = FxEffect::Play(data.fxData, *hero))
        states->AddFxEffect(group, data.stateType, shown);
}

void SoulChainEffect::Launch(const SoulChainData& data, const ShieldParam& param) {
    // A chain from a unit to itself is refused: the share taken off the strike would land on the
    // same unit again.
    if (param.caster == nullptr || param.target == nullptr || param.caster == param.target) return;
    if (param.target->buffContainer == nullptr) return;
    auto effect = std::make_unique<SoulChainEffect>(data);
    SoulChainEffect& chain = *effect;
    // The container owns the chain from here on. The hooks below capture its address, which stays
    // valid because moving the unique pointer leaves the object in place.
    param.target->buffContainer->Keep(std::move(effect));
    chain.caster = param.caster;
    chain.target = param.target;
    chain.buff = param.buff;
    chain.beforeDamage_.On(chain.target->BeforeDamage,
                           [&chain](HitVO* hit) { chain.HandleBeforeDamage(*hit); });
    if (chain.buff != nullptr)
        chain.removal_.On(chain.buff->OnRemove, [&chain] {
            if (!chain.buff->removed) chain.buff->Remove();
            chain.HandleRemoveBuff();
        });
    // The death of either end breaks the chain, even if the carrying buff would have lasted
    // longer.
    chain.targetDeath_.On(chain.target->AfterDie, [&chain](UnitAI*) { chain.HandleRemoveBuff(); });
    chain.casterDeath_.On(chain.caster->AfterDie, [&chain](UnitAI*) { chain.HandleRemoveBuff(); });
    // Headless the chain has no visuals, and so nothing to miss.
    if (BattleUtility::LogicOnly) return;
    if (data.soulChainFxData == nullptr)
        Core::Debugger::LogError("CreateLightening " + std::string(data.Name()) + " soulChainFxData is null");
    else
        chain.CreateLightening();
}

void SoulChainEffect::CreateLightening() {
    linked_ = true;
    BattlePresenter::Current().Link(this, *caster, *target, *data.soulChainFxData, data.casterFxData,
                                    data.targetFxData);
}

void SoulChainEffect::HandleBeforeDamage(HitVO& hit) {
    // A dead caster takes no share: the chain ends and the strike goes on to the target in full.
    if (!caster->IsAlive()) {
        HandleRemoveBuff();
        return;
    }
    if (hit.damageVO.damageType == DamageKind::HEAL) return;
    // With a strike of 200 and a shareFactor of 0.3, the share is 60: the target's strike drops to
    // 140 and the caster takes 60.
    const double share = hit.damageVO.value * data.shareFactor;
    hit.damageVO.value -= share;
    // The caster gets a copy, so what its own damage handling does to the strike's figures does
    // not reach the target's. The copy holds the reduced value at first, which is why the share is
    // written over it.
    HitVO shared = hit;
    shared.damageVO.value = share;
    const auto& enemies = caster->enemies;
    auto at = std::find(enemies.begin(), enemies.end(), target);
    // lastattack is an index into the caster's enemies. A target that is not among them, such as
    // an ally, leaves it unchanged.
    if (at != enemies.end()) caster->lastattack = static_cast<int>(at - enemies.begin());
    caster->Damage(shared);
}

// Reached from the buff's removal, either death or a strike on a dead caster. linked_ lets the
// visual be unlinked once only, and under the same key, this, that CreateLightening used.
void SoulChainEffect::HandleRemoveBuff() {
    beforeDamage_.Off();
    targetDeath_.Off();
    casterDeath_.Off();
    removal_.Off();
    if (linked_) BattlePresenter::Current().Unlink(this);
    linked_ = false;
}

// Whether the damage hook is active tells whether the chain still holds, so that alone goes into
// the digest.
void SoulChainEffect::AddDigest(DigestSink& sink) const { sink.Add(beforeDamage_.active()); }

void UnyieldingEffect::Launch(const UnyieldingData& data, const UnyieldingParam& param) {
    if (param.target == nullptr || param.target->buffContainer == nullptr) return;
    auto effect = std::make_unique<UnyieldingEffect>(data);
    UnyieldingEffect& floor = *effect;
    param.target->buffContainer->Keep(std::move(effect));
    floor.target = param.target;
    floor.buff = param.buff;
    // An avoided effect stays in the container but gets no hooks, so it does nothing there.
    if (!CheckEffectAvoidance(data, param.target)) return;
    floor.afterDamage_.On(floor.target->BeforUnyielding,
                          [&floor](HitVO* hit) { floor.HandleAfterDamage(*hit); });
    if (floor.buff != nullptr) floor.removal_.On(floor.buff->OnRemove, [&floor] { floor.HandleOnRemove(); });
}

void UnyieldingEffect::HandleAfterDamage(HitVO& hit) {
    DamageVO& figure = hit.damageVO;
    // Heals pass untouched, so the floor never blocks recovery.
    if (figure.damageType == DamageKind::HEAL) return;
    if (data.calType == CalType::MinHpPer) {
        const double floorHp = target->hpMax * data.value;
        if (target->hp <= floorHp) {
            target->SetHp(floorHp, target->hpMax);
            figure.value = 0.0;
        }
    } else if (data.calType == CalType::MinHp) {
        const double floorHp = data.value;
        // The floor is tested against the HP the strike would leave. With 150 HP and a floor of
        // 50, a strike of 120 would leave 30, so HP is set to 50 and the strike to 0; a strike of
        // 90 would leave 60 and passes.
        if (target->hp - figure.value <= floorHp) {
            target->SetHp(floorHp, target->hpMax);
            figure.value = 0.0;
        }
    }
    // This cancels the strike whether or not the floor was reached, and for either calType.
    if (data.preventUndeathDamage) figure.value = 0.0;
}

void UnyieldingEffect::HandleOnRemove() {
    afterDamage_.Off();
    removal_.Off();
}

} // namespace Vek::Module::Battle
