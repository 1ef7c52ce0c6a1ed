#pragma once
// The gauge effects and the legend awakening, battle logic in both modes: a gauge lock
// (mp 0 or less locks a hero's gauge against every change, a positive mp unlocks it and
// adds the amount), a lord's gauge gain for the caster's or the target's side, and the
// awakening of a legend hero, whose next basic attack is its extra one.

namespace Vek::Module::Battle {

class HeroAI;
class HitVO;
class LegendData;
class LockGauseEffectData;
class MasterMpChangeData;
class UnitAI;

class LockGauseEffect {
public:
    static void Start(const LockGauseEffectData& data, UnitAI* caster);
    // Of the caster's side or the other: the first hero with that id (the own side's
    // heroes first when the side is the caster's), and the side's lord.
    static HeroAI* GetTargetHeroAI(const UnitAI& caster, int heroId, int side);
    static HeroAI* GetMasterHero(const UnitAI& caster, int side);
};

class MasterMpChangeEffect {
public:
    static void Start(const MasterMpChangeData& data, HeroAI* caster, HeroAI* target);
};

class LegendEffect {
public:
    static void Start(const LegendData& data, HeroAI* target);
};

} // namespace Vek::Module::Battle
