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

    // The piece's unit, its state and its claim on its cell: a change of any of them is
    // told to the boards, which otherwise leave their cells as the last step left them.
    UnitAI* unitAI() const { return unitAI_; }
    void unitAI(UnitAI* value) { Set(unitAI_, value); }
    ChessState state() const { return state_; }
    void state(ChessState value) { Set(state_, value); }
    bool isOccupyNode() const { return isOccupyNode_; }
    void isOccupyNode(bool value) { Set(isOccupyNode_, value); }

    const BoardCoord& coord() const { return transform.coord; }
    // Every move of the piece goes through here: the fights dozing out a cool-down read
    // whether their targets stand in reach, and a move wakes those it concerns.
    void coord(const BoardCoord& value);
    // An idle unit searches again.
    void NotifyChange();
    bool MatchRay(const BoardRay& ray) const;
    bool MatchAOE(const AOEData& aoe, const BoardTransform* transform = nullptr) const;
    void Destroy();

private:
    template <class T>
    static void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Board::PieceChanged();
    }

    UnitAI* unitAI_ = nullptr;
    ChessState state_ = ChessState::IDLE;
    bool isOccupyNode_ = true;
};

} // namespace Vek::Module::Battle
