#pragma once
// The least form of a battle unit the battle core needs: its state machine, side,
// hit points and piece on the board. The skill and behaviour code completes it.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/UnitState.h"
#include "battle/core/world/FSM.h"
#include "engine/scene/Vector.h"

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
    float speed = 0.0f;
    bool isMoving = false;

    // Starts the unit's target search unless it is dead or winning.
    virtual void Search();
    // Moves straight towards the point by at most speed * the battle step, stopping at
    // the arrive distance, facing the way when asked; answers the distance moved.
    float GoTo(Engine::Vector3 point, float arrive, bool turn);
};

} // namespace Vek::Module::Battle
