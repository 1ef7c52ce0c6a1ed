#pragma once
// Effects that change a strike while it is computed or received instead of dealing one:
// the pre-modifier (no defence or no hit test for the coming figure), the HP-threshold
// modifier (scales the figure), the hurt exception (immune, sure parry or sure dodge for
// a number of blows) and the factor effect (scales heals received or shields gained);
// with the small calculation records designers compute factors with.

#include "battle/ai/effects/HealEffects.h"

namespace Vek::Module::Battle {

class CalculateData;
class DamageModData;
class DamagePreModData;
class FactorData;
class FactorEffectData;
class HurtExData;
class Operand;

class DamagePreModEffect {
public:
    static void Start(const DamagePreModData& data, const DamageParam& param);
};

class DamageModEffect {
public:
    static void Start(const DamageModData& data, const DamageParam& param);
};

class HurtExEffect : public LastingEffect {
public:
    explicit HurtExEffect(const HurtExData& data) : data(data) {}
    static void Launch(const HurtExData& data, const ShieldParam& param);

    UnitAI* target = nullptr;
    Buff* buff = nullptr;
    int hurtCount = 0;
    void HandleBeforeDamage(HitVO& hit);
    void AddDigest(DigestSink& sink) const override;

private:
    // Heals and counter strikes pass every exception untouched.
    static bool CheckDamageType(const HitVO& hit);
    void HandleOnRemove();
    const HurtExData& data;
    Hook beforeDamage_, removal_;
};

class FactorEffect : public LastingEffect {
public:
    explicit FactorEffect(const FactorEffectData& data) : data(data) {}
    static void Launch(const FactorEffectData& data, const ShieldParam& param);

    UnitAI* target = nullptr;
    Buff* buff = nullptr;

private:
    // A heal the target receives, and a shield's points as the shield starts on it.
    void OnDamageFactor(HitVO& hit) const;
    void OnShieldFactor(double& points) const;
    // The battle log's note of a scaled value.
    void Note(double before, double after) const;
    void HandleOnRemove();
    const FactorEffectData& data;
    Hook factor_, removal_;
};

// Designer formulas: operands from attributes, unit status, nested formulas or values.
double GetValue(const Operand& operand, const UnitAI* caster, const UnitAI* target);
double Calculate(const CalculateData& data, const UnitAI* caster, const UnitAI* target);
// 1, or the target's count of the stack buff, times the formula's result.
double GetFactor(const FactorData& data, const UnitAI* caster, const UnitAI* target);

} // namespace Vek::Module::Battle
