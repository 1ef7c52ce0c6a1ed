#pragma once
// Relief troops marching onto the field for one side when the record's occasion fires.
// Everything that decides the battle runs alike shown and headless: the relief pause
// (or the idle before the battle) from the start, the banner as a hold of the view,
// the heroes added at their cells and walking their way points as simulation, the
// relief mark, and the release once the last hero has arrived.

#include "battle/core/units/EffectParam.h"
#include "engine/scene/Vector.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class CinemaEffectData;
class HeroAI;
class ReliefData;
class UnitAI;

class ReliefParam : public EffectParam {
public:
    HeroAI* caster = nullptr; // the strike's caster
};

class ReliefEffect : public std::enable_shared_from_this<ReliefEffect> {
public:
    ReliefEffect(const ReliefData& data, UnitAI* legion) : data_(data), legion_(legion) {}
    static void Start(const ReliefData& data, const ReliefParam& param);
    // The caster's own legion, or the first of its enemies' legions of the record's side.
    static UnitAI* GetReliefLegion(const ReliefData& data, const HeroAI& caster);
    // The legion's scene at the relief's appearance: a cut-scene entry of occasion
    // ReliefAppear on the record's side whose hero leads one of the relief troops.
    static const CinemaEffectData* ReliefScene(const ReliefData& data, const UnitAI& legion);

    std::vector<HeroAI*> reliefHeroes;
    int enterComp = 0;

    // The way onto the field: the troop's formation cell, then the hero's follow anchor when
    // that stands elsewhere.
    static std::vector<Engine::Vector3> GetWayPointsOfReliefTroop(const HeroAI& hero);

private:
    void PlayRelatedCinema(const CinemaEffectData& scene);
    void StartAddReliefTroop();
    void ReliefEntering();
    // Sends the hero, and with it its troop, along the way points from the first.
    static void TroopMoveToLocation(HeroAI& hero, std::vector<Engine::Vector3> wayPoints);
    void ReliefTroopReady(HeroAI& hero);
    void PauseAllAI();
    void ResumeAllAI();
    const ReliefData& data_;
    UnitAI* legion_;
    int pauseId_ = 0;
};

} // namespace Vek::Module::Battle
