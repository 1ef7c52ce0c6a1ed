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
protected:
    void HandleEnter() override;
};

// Follows the unit's anchor; a unit without one goes idle instead of reading it.
class Follow : public Behavior {
public:
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

class MoveTo : public Behavior {
public:
    void DoUpdate() override;

protected:
    void HandleEnter() override;
    void HandleExit() override;
};

class Avatar;

// Dying: a delay and a fade in engine frame time, then the after-death event; headless,
// the avatar is gone at once and no event follows.
class Die : public Behavior {
public:
    enum State { Idle = 0, Delay = 1, Fading = 2, Dead = 3 };
    State state = Idle;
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

// A knock-back throw on an arc under a gravity of 40. The landing pose's random turn
// is presentation: it turns the avatar's object only, and only in a shown battle, so
// the unit's facing (what the simulation reads) is the same shown, headless and replayed.
class HitBack : public Behavior {
public:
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

class SearchRadar : public Behavior {
public:
    void DoUpdate() override;

protected:
    void HandleEnter() override;
};

class SearchFollow : public SearchRadar {
public:
    void DoUpdate() override;
};

class SearchChessBoard : public Behavior {
public:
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
