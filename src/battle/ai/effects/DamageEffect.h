#pragma once
// Applies one damage record to one unit: the dealer's figure by the formula (or a share
// of a maximum HP, or the dealer's flat damage for units without attributes), decay over
// one cast, the cap, and delivery into the receiver's intake with the strike events.

#include "battle/core/units/EffectParam.h"
#include "battle/core/world/HitVO.h"

#include <vector>

namespace Vek::Module::Battle {

class DamageData;
class HeroAI;
class PropOff;

class DamageParam : public EffectParam {
public:
    HeroAI* caster = nullptr;
    HeroAI* target = nullptr;
    HitVO* hitVO = nullptr;
    float factor = 0.0f; // 0: the record's own factor
};

class DamageEffect {
public:
    explicit DamageEffect(const DamageData& data) : data(data) {}
    void Start(const DamageParam& param);

    static void DoDamage(HitVO& hit, UnitAI& caster, UnitAI& victim);

private:
    void NormalDamage(const DamageParam& param);
    void CounterDamage(const DamageParam& param);
    double RestrictDamageValue(const UnitAI& target, const UnitAI& source, double value) const;
    // The record's attribute additions on the damage source, for the length of one strike.
    static void ApplyPropModify(UnitAI& unit, const std::vector<PropOff>& props);
    static void RemovePropModify(UnitAI& unit, const std::vector<PropOff>& props);

    const DamageData& data;
};

} // namespace Vek::Module::Battle
