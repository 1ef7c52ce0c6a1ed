#pragma once
// The least form of a battle unit the battle core needs: its state machine, side,
// hit points and piece on the board. The skill and behaviour code completes it.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/UnitState.h"
#include "battle/core/world/FSM.h"

namespace Vek::Module::Battle {

class Board;
class Chess;

class UnitAI : public FSM2<UnitState> {
public:
    BattleUnitType type = BattleUnitType::Hero;
    int heroId = 0;
    int side = 0;
    int heroIndex = 0;
    double hpMax = 0.0;
    double hp = 0.0;
    SearchType searchType = SearchType::RADAR;
    Chess* chess = nullptr;
    Board* board = nullptr;
    int searches = 0; // how often the unit started a search

    // Starts the unit's target search unless it is dead or winning.
    virtual void Search();
};

} // namespace Vek::Module::Battle
