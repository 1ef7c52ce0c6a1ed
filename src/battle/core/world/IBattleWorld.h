#pragma once
// What the battle context forwards to the running battle world: pausing and resuming
// the battle, and whether the fight runs. The world implements it and registers itself with the context.

#include "engine/scene/Vector.h"

#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class BaseAI;
class BattleVO;
class HeroAI;
class HeroInfo;
class Legion;
class OptionalData;
class TroopData;
class UnitAI;

class IBattleWorld {
public:
    virtual ~IBattleWorld() = default;
    // Answers the pause's id, which its resume names.
    virtual int PauseBattle(int pauseType, bool pauseTime) = 0;
    virtual void ResumeBattle(int pauseType, int id) = 0;
    // Whether the fight itself runs (not its set-up, waves' entries or end).
    virtual bool IsBattling() const = 0;
    // Whether the battle has come to its end (its result is being shown or settled).
    virtual bool HasEnded() const { return false; }
    // The battle record's time left in whole seconds; 0 without a record.
    virtual int TimeLeft() const { return 0; }
    // The player's side (A), the other (B), and whether the battle is between players;
    // a world without sides answers none.
    virtual const Legion* SideA() const { return nullptr; }
    virtual const Legion* SideB() const { return nullptr; }
    virtual bool IsPvPBattle() const { return false; }
    // A replay repeats recorded casts whatever the caster's state and gauge.
    virtual bool IsReplay() const { return false; }
    // Pauses every unit of both sides but the exceptions (the lord too when asked);
    // answers the id its resume names. A world without units pauses nothing.
    virtual int PauseAllUnits(bool /*includeMaster*/, const std::vector<BaseAI*>& /*excepts*/) { return 0; }
    virtual void ResumeUnits(int /*id*/) {}
    // The running battle's record, which keeps the casts that hold the other units paused;
    // a world built without one answers none.
    virtual BattleVO* Record() const { return nullptr; }
    // Where a revived unit of the side stands; a world without revive points answers the origin.
    virtual Engine::Vector3 GetRevivePoint(int /*side*/) { return {}; }
    // A cut-scene runs: the battle record's and the clock's in-cut-scene marks.
    virtual void SetInCinema(bool /*on*/) {}
    // Before the battle: the clock stands and the world idles the fight's start.
    virtual void IdleBeforeBattle(bool /*idle*/) {}
    // A relief troop joins the legion at the formation cell (an order number): its hero,
    // from the given holder or at its side's level, fights the enemy legions' heroes and
    // they it. None when the formation has no such cell or the record no hero.
    virtual HeroAI* AddTroopToLegion(UnitAI* /*legion*/, const TroopData* /*troop*/, int /*cell*/,
                                     std::shared_ptr<HeroInfo> /*holder*/ = nullptr) {
        return nullptr;
    }
    // The optional data the legion carries (its cut-scene and relief entries); none unknown.
    virtual const OptionalData* OptionalDataOf(const UnitAI* /*legion*/) const { return nullptr; }
};

} // namespace Vek::Module::Battle
