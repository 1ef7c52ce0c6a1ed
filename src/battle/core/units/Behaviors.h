#pragma once
// The behaviours of the battle core that a search-and-fight step needs: standing idle,
// following an anchor, walking to a point, and the three target searches.

#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/units/Behavior.h"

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
