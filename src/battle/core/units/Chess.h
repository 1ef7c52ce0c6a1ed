#pragma once
// A unit's piece on the chess board: the cell it stands on, where its walk started and
// where it goes, and its state on the board.

#include "battle/core/units/Board.h"

#include <cstdint>

namespace Vek::Module::Battle {

class UnitAI;

enum class ChessState : int { IDLE = 0, MOVE = 1, BUSY = 2, OFFBOARD = 3 };

class Chess : public BaseAI {
public:
    Board* board = nullptr;
    BoardTransform transform;
    BoardCoord fromCoord;
    BoardCoord destination;
    UnitAI* unitAI = nullptr;
    ChessState state = ChessState::IDLE;
    bool isOccupyNode = true;
    bool isEnterNode = false;
    BoardNode* reservedNode = nullptr;
    // Where the board last found the unit's object, at which count of the world's transform
    // changes, and the cell that position gave: most pieces stand still for most steps, and the
    // same position on the same board gives the same cell.
    bool boardSeen = false;
    const Engine::GameObject* boardSeenObject = nullptr;
    std::uint64_t boardSeenMoves = 0;
    Engine::Vector3 boardSeenAt;
    int boardSeenRow = 0;
    int boardSeenCol = 0;

    const BoardCoord& coord() const { return transform.coord; }
    // Every move of the piece goes through here: the fights dozing out a cool-down read
    // whether their targets stand in reach, and a move wakes those it concerns.
    void coord(const BoardCoord& value);
    // An idle unit searches again.
    void NotifyChange();
    bool MatchRay(const BoardRay& ray) const;
    bool MatchAOE(const AOEData& aoe, const BoardTransform* transform = nullptr) const;
    void Destroy();
};

} // namespace Vek::Module::Battle
