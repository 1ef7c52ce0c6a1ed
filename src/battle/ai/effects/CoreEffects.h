#pragma once
// Three small effects: the activation, which raises a unit's activation event with a
// strike of its own carrying the record's mask (the unit's buffs answer with their
// arousal records); the anti-heal, which turns every heal the unit takes to nothing
// while its buff stays; and the extra attack, which makes the unit's next basic attack
// its extra one.

#include "battle/ai/effects/HealEffects.h"

namespace Vek::Module::Battle {

class ActivateData;
class AntiHealData;
class AttackExData;

class FxParam;

class ActivateParam : public EffectParam {
public:
    UnitAI* target = nullptr;
    UnitAI* caster = nullptr;
};

class ActivateEffect {
public:
    static void Start(const ActivateData& data, const ActivateParam& param);
};

class AntiHealEffect : public LastingEffect {
public:
    static void Launch(const AntiHealData& data, const ShieldParam& param);

    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
    Buff* buff = nullptr;

private:
    Hook beforeDamage_, removal_;
};

class AttackExEffect {
public:
    static void Start(const AttackExData& data, const FxParam& param);
};

} // namespace Vek::Module::Battle
