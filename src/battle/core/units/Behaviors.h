#pragma once
// The behaviours of the battle core that a search-and-fight step needs: standing idle,
// following an anchor, walking to a point, and the three target searches.

#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/units/Behavior.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::Battle {

class Board;
class Chess;

class Idle : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Idle)
protected:
    void HandleEnter() override;
};

// Follows the unit's anchor; a unit without one goes idle instead of reading it.
class Follow : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Follow)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

// Walks the unit's waypoints from its index on, reporting each reached one.
class FollowPath : public Behavior {
public:
    VEK_BEHAVIOR_KIND(FollowPath)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

// Pushed along the unit's push direction until the pushing wave ends it.
class Push : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Push)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

// Under another's control: the attack under way goes back to idle, the active skill is
// stunned and dropped.
class Control : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Control)
protected:
    void HandleEnter() override;
};

// Fighting the unit's target: a hero strikes it with its basic attack whenever the
// cool-down allows and searches again once the target is dead or out of reach. The
// least fight of the battle core; the skill code replaces it.
//
// Waiting out the cool-down in reach of a living target with no cast of its own, each step
// only counts the cool-down down: the fight dozes until the step the count runs out in, and
// the unit counts for it meanwhile. Whatever else it reads wakes it (see UnitAI).
class Combat : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Combat)
    // 1: with a full gauge the cool-down's end casts the default skill instead of the
    // basic attack (a siege unit casts on its own, auto-play or not).
    int autoSkill = 0;
    void DoUpdate() override;

protected:
    void OnCreate() override;
    void OnWake() override;
    // The places of its unit and of the unit's target decide whether the target is in reach.
    bool WatchesPlaceOf(const UnitAI& moved) const override;
    void HandleEnter() override;
    void HandleExit() override;

private:
    void DozeOutCooldown(UnitAI& hero, float step);
};

class MoveTo : public Behavior {
public:
    VEK_BEHAVIOR_KIND(MoveTo)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
    void HandleExit() override;
};

class Avatar;

// Dying: the after-death event comes 72 battle steps (1.2 s) after death, shown and
// headless alike, since what follows it (records played after a hero's death, soul
// chains, delayed cut-scenes) is battle logic; a paused clock holds the count. The
// figure's fade is the avatar's and never feeds back.
class Die : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Die)
    enum State { Idle = 0, Delay = 1, Fading = 2, Dead = 3 };
    State state = Idle;
    // Counted in battle step time, so a shown and a headless battle raise the after-death
    // event in the same step.
    float fadeCd = 0.0f;
    float fadeCdMax = 1.5f;
    float delayCd = 1.2f;
    float delayCdMax = 1.2f;
    bool isDisableRender = false;

    void DoUpdate() override;

protected:
    void HandleEnter() override;
    void HandleExit() override;
};

class HitBack : public Behavior {
public:
    VEK_BEHAVIOR_KIND(HitBack)
    float distance = 1.0f;
    float speed = 6.0f;
    Engine::Vector3 launchPosition;
    Engine::Vector3 targetPosition;
    Engine::Vector3 velocity;
    UnitAI* caster = nullptr;
    bool isStopMoving = false;
    Engine::Vector3 forward;
    bool isDie = false;
    float DownDuration = 0.1f;
    bool isDisableRender = false;

    void DoUpdate() override;

protected:
    void HandleEnter() override;

private:
    void Throw();
    void Landed();
    Avatar* avatar() const;
    int upListener_ = 0;
};

// A soldier getting up again at its follow anchor: it waits out the avatar's current
// action in engine time, then takes its control back or searches, and fades in.
class Revive : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Revive)
    bool changeAction = false;
    float UpDuration = 0.1f;
    bool waiting = false;
    float waitCd = 0.0f;

    void DoUpdate() override;

protected:
    void OnCreate() override;
    void HandleEnter() override;
    void HandleExit() override;

private:
    void Recover();
};

// A revived hero's pause before it fights again, in battle time.
class ReviveCd : public Behavior {
public:
    VEK_BEHAVIOR_KIND(ReviveCd)
    float reviveMaxCd = 1.3f;
    float revivecd = 0.0f;
    bool isOpen = false;

    void DoUpdate() override;

protected:
    void HandleEnter() override;
    void HandleExit() override;
};

// A won battle's end: the unit stands as a winner until it is destroyed. A hero's figure
// goes back to "idle", any other's shows "win", once the unit's casts are over; headless it
// only holds the state.
class BattleWin : public Behavior {
public:
    VEK_BEHAVIOR_KIND(Win)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

class SearchRadar : public Behavior {
public:
    VEK_BEHAVIOR_KIND(SearchRadar)
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

class SearchFollow : public SearchRadar {
public:
    VEK_BEHAVIOR_KIND(SearchFollow)
    void DoUpdate() override;
};

class SearchChessBoard : public Behavior {
public:
    VEK_BEHAVIOR_KIND(SearchChessBoard)
    Board* board = nullptr;
    Chess* chess = nullptr;

    void DoUpdate() override;
    // A walk of one cell: reserve it, remember where from, and go.
    void MoveToCoord(const BoardCoord& coord);

protected:
    void OnCreate() override;
    void HandleEnter() override;

private:
    void Attack(UnitAI* target);
};

} // namespace Vek::Module::Battle
