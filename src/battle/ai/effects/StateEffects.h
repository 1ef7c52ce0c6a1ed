#pragma once
// Effects on a unit's state: the state effect (sets or clears a control or immune state,
// honouring the states that make the unit immune), the soul chain (the caster takes a
// share of every strike on the target while the carrying buff lasts) and the unyielding
// effect (an HP floor, and by default no damage at all, while the buff lasts). They act
// on heroes only.

#include "battle/ai/effects/HealEffects.h"

namespace Vek::Module::Battle {

class SoulChainData;
class StateEffectData;
class UnyieldingData;

class StateEffectParam : public EffectParam {
public:
    UnitAI* target = nullptr;
    UnitAI* caster = nullptr;
    HitVO* hitVO = nullptr; // its carrying buff plays the effect
    bool bAddOrRemove = true;
};

class StateEffect {
public:
    // Adds the state (bAddOrRemove) or takes one application of it off again.
    static void Start(const StateEffectData& data, const StateEffectParam& param);
    // The cleansing of an immunity: ends the container's buffs whose records lower the
    // attribute pid (a property effect of it with a negative value).
    static void PurgeEffectType(BuffContainer* container, int pid);
};

class SoulChainEffect : public LastingEffect {
public:
    explicit SoulChainEffect(const SoulChainData& data) : data(data) {}
    static void Launch(const SoulChainData& data, const ShieldParam& param);

    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
    Buff* buff = nullptr;
    void HandleBeforeDamage(HitVO& hit);
    void HandleRemoveBuff();
    void AddDigest(DigestSink& sink) const override;

private:
    // The chain's line and end visuals, shown while it holds.
    void CreateLightening();
    const SoulChainData& data;
    bool linked_ = false;
    Hook beforeDamage_, removal_, targetDeath_, casterDeath_;
};

class UnyieldingParam : public EffectParam {
public:
    HeroAI* caster = nullptr;
    HeroAI* target = nullptr;
    HitVO* hitVO = nullptr;
    Buff* buff = nullptr;
};

class UnyieldingEffect : public LastingEffect {
public:
    explicit UnyieldingEffect(const UnyieldingData& data) : data(data) {}
    static void Launch(const UnyieldingData& data, const UnyieldingParam& param);

    UnitAI* target = nullptr;
    Buff* buff = nullptr;
    void HandleAfterDamage(HitVO& hit);

private:
    void HandleOnRemove();
    const UnyieldingData& data;
    Hook afterDamage_, removal_;
};

} // namespace Vek::Module::Battle
