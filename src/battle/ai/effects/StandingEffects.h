#pragma once
// Effects that change a unit's standing rather than dealing damage: the property effect
// (one attribute or battle value, for the life of its carrying buff or stack, or for
// good), the purge (flags buffs by uid and purge type, may end every shield) and the
// revive (brings a dead unit back at its side's revive point).

#include "battle/ai/effects/HealEffects.h"

namespace Vek::Module::Battle {

class BuffStack;
class PropertyEffectData;
class PurgeDate;
class ReviveData;

class PropertyEffectParam : public EffectParam {
public:
    HitVO* hitVO = nullptr;
    HeroAI* target = nullptr;
    HeroAI* caster = nullptr;
};

class PropertyEffect : public LastingEffect {
public:
    explicit PropertyEffect(const PropertyEffectData& data) : data(data) {}
    static void Launch(const PropertyEffectData& data, const PropertyEffectParam& param);

    HeroAI* target = nullptr;
    Buff* carryBuff = nullptr;
    BuffStack* carryStackBuff = nullptr;
    Engine::Ref<Engine::GameObject> fxEffect; // the visual while the change holds
    HitVO* hitVo = nullptr;                   // the strike that started the change
    double value = 0.0;
    void AddDigest(DigestSink& sink) const override;

private:
    void Start(HitVO& hit, HeroAI* caster, HeroAI* on);
    // From the record's value and the target's current values, for the strike.
    double Amount(const HeroAI& on) const;
    // The attribute's name with the change's direction over the target.
    void ShowChange(int id, const HeroAI& on) const;
    void HandleOnRemove();
    const PropertyEffectData& data;
    bool applied_ = false;
    Hook buffRemoval_, stackRemoval_;
};

class PurgeEffect {
public:
    static void Start(const PurgeDate& data, const DamageParam& param);
};

class ReviveEffect {
public:
    static void Start(const ReviveData& data, const DamageParam& param);

private:
    static void AddReviveEffect(const ReviveData& data, HeroAI& target);
};

} // namespace Vek::Module::Battle
