#pragma once
// The effects that restore or protect hit points: the heal (whose overflow may become a
// shield), the shield (absorbs strikes up to its points, may strike back, starts buffs
// while it stands, when it breaks or when it ends) and the heal shield (a prepared heal
// given after each damaging strike, a set number of times). Shields and heal shields
// last; the container of the unit they protect keeps them.

#include "battle/ai/effects/DamageEffect.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/EffectParam.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::Battle {

class Buff;
class HealData;
class IHeroProps;
class HealShieldData;
class ShieldData;
class ShieldRetargetData;
class UnitAI;

class ShieldParam : public EffectParam {
public:
    Buff* buff = nullptr; // the buff carrying the effect, or none
    HeroAI* caster = nullptr;
    HeroAI* target = nullptr;
};

// A subscription to a signal, kept so that the effect removes exactly its own handler.
class Hook {
public:
    template <class Sig, class Fn>
    void On(Sig& signal, Fn&& fn) {
        Off();
        signal_ = &signal;
        id_ = signal.AddListener(std::forward<Fn>(fn));
    }
    void Off() {
        if (signal_ != nullptr) signal_->RemoveListener(id_);
        signal_ = nullptr;
    }
    bool active() const { return signal_ != nullptr; }

private:
    Engine::SignalBase* signal_ = nullptr;
    Engine::ListenerId id_ = 0;
};

class HealEffect {
public:
    explicit HealEffect(const HealData& data) : data(data) {}
    void Start(const DamageParam& param);
    // The heal figure by the heal formula: the basis times the factor, with the
    // receiver's heal attributes.
    static void CalculateHeal(DamageVO& figure, const HealData& data, const IHeroProps& caster,
                              const IHeroProps& receiver);

private:
    const HealData& data;
};

class ShieldEffect : public LastingEffect {
public:
    explicit ShieldEffect(const ShieldData& data) : data(data) {}
    // Starts a shield on the param's target; answers it when it stands (its target's container keeps it).
    static ShieldEffect* Launch(const ShieldData& data, const ShieldParam& param, double presetPoints = 0.0);

    bool isBroken = false;
    double collectDamage = 0.0;
    UnitAI* target = nullptr;
    Buff* buff = nullptr;
    Engine::Ref<Engine::GameObject> fxEffect; // the standing visual
    HeroAI* caster = nullptr;
    std::vector<Buff*> continueBuffs;

    double ShieldPoint() const { return shieldPoint_; }
    void ShieldPoint(double points) { shieldPoint_ = points; }
    void HandleBeforeDamage(HitVO& hit);
    void PurgeShield();
    void Remove();
    void AddDigest(DigestSink& sink) const override;

private:
    bool Start(const ShieldParam& param);
    void HandleOnRemove();
    void TriggerDamage(HitVO& hit);
    void ShieldContinueBuff();
    void RetargetEffect(HeroAI* by);
    void RemoveTriggerDamage();
    void RemoveTriggerBuff();

    const ShieldData& data;
    double shieldPoint_ = 0.0;
    bool ended_ = false;
    Hook beforeDamage_, purge_, removal_;
};

class HealShieldEffect : public LastingEffect {
public:
    explicit HealShieldEffect(const HealShieldData& data) : data(data) {}
    static void Launch(const HealShieldData& data, const ShieldParam& param, HitVO& hit);

    double timesLeft = 0.0;
    UnitAI* target = nullptr;
    Buff* buff = nullptr;
    Engine::Ref<Engine::GameObject> fxEffect; // the standing visual
    HitVO skillHitVO;                         // the prepared heal
    void AddDigest(DigestSink& sink) const override;

private:
    bool Start(const ShieldParam& param, HitVO& hit);
    void HandleOnDamage(const HitVO& hit);
    void HandleOnRemove();

    const HealShieldData& data;
    Hook onDamage_, purge_, removal_;
};

} // namespace Vek::Module::Battle
