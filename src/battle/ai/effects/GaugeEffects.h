#pragma once
// The gauge effects and the legend awakening, battle logic in both modes: a gauge lock
// (mp 0 or less locks a hero's gauge against every change, a positive mp unlocks it and
// adds the amount), a lord's gauge gain for the caster's or the target's side, and the
// awakening of a legend hero, whose next basic attack is its extra one. Shown, the
// awakened hero grows and its awakening's visual shows on each of its extra attacks.

#include "battle/ai/effects/HealEffects.h"

namespace Vek::Module::Battle {

class LegendData;
class LockGauseEffectData;
class MasterMpChangeData;
class UnitAI;

class LockGauseParam : public EffectParam {
public:
    UnitAI* casterLegion = nullptr; // the legion of the strike's caster
};

class LockGauseEffect {
public:
    static void Start(const LockGauseEffectData& data, const LockGauseParam& param);
    // Of the legion's side or an enemy one: the first hero with that id (the legion's own
    // heroes first when the side is its own), and the side's lord.
    static HeroAI* GetTargetHeroAI(const UnitAI& legion, int heroId, int side);
    static HeroAI* GetMasterHero(const UnitAI& legion, int side);
};

class MasterMpChangeEffect {
public:
    static void Start(const MasterMpChangeData& data, HeroAI* caster, HeroAI* target);
};

class LegendEffect : public LastingEffect {
public:
    explicit LegendEffect(const LegendData& data) : data(data) {}
    // Awakens the param's target when it is a legend hero; in a shown battle the effect
    // then stays with the hero (its container keeps it) until the hero dies.
    static void Launch(const LegendData& data, const DamageParam& param);

    Engine::Ref<Engine::GameObject> awakeFx; // the awakening's visual, hidden between extra attacks
    HeroAI* target = nullptr;
    // After each attack of the hero: the visual shows while its next attack is the extra one.
    void HandleOnAttack(UnitAI* unit);
    void HandleOnDie();

private:
    const LegendData& data;
    Hook attack_, death_;
};

} // namespace Vek::Module::Battle
