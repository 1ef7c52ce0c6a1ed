#pragma once
// The chess board heroes fight on: a grid of cells laid over the battlefield. It knows
// which cells can be entered, which are occupied and which are reserved by a walking
// piece, and tells idle pieces to search again whenever any piece changes cell. Every
// access is checked: a cell outside the board has no node and cannot be entered.

#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/world/BaseAI.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class AOEData;
class Chess;

struct BoardRotation {
    static constexpr int UP = 0;    // towards higher rows
    static constexpr int RIGHT = 1; // towards higher columns
    static constexpr int DOWN = 2;
    static constexpr int LEFT = 3;
};

// A piece's cell and facing.
struct BoardTransform {
    BoardCoord coord;
    int rotation = BoardRotation::UP;
};

// The walkable cells: rows * columns entries, row by row; 1 is walkable.
struct BoardData {
    int rows = 0;
    int columns = 0;
    std::vector<int> grid;
};

class BoardNode {
public:
    bool walkable = false;
    bool occupied = false;
    int reserveCount = 0;

    bool reserved() const { return reserveCount > 0; }
    bool canMoveIn() const { return walkable && !occupied && reserveCount < 1; }
    void Reserve() { ++reserveCount; }
    // Logs an error instead of going below 0.
    void Unreserve();
    void Reset() { reserveCount = 0; }
};

class Board : public BaseAI {
public:
    BoardData boardData;
    int columns = 0;
    int rows = 0;
    std::vector<Chess*> chesses;
    std::vector<BoardNode> nodes;

    ~Board() override;

    // Builds the nodes from the board data.
    void StartRoutine() override;
    void DoUpdate() override;
    // A piece's move changed what the board holds: every piece is told in the next step.
    void MarkChanged() {
        changed_ = true;
        Wake();
    }

    bool Contains(const BoardCoord& coord) const { return Contains(coord.row, coord.col); }
    bool Contains(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < columns; }
    // Null for a cell outside the board.
    BoardNode* GetNode(const BoardCoord& position) { return GetNode(position.row, position.col); }
    BoardNode* GetNode(int row, int col);
    bool CanMoveIn(const BoardCoord& coord);

    void AddChess(Chess* chess);
    void RemoveChess(Chess* chess);
    void DestroyChess(Chess* chess) { RemoveChess(chess); }
    void Reset();

    bool MatchAOE(const BoardCoord& coord, const AOEData& aoe,
                  const BoardTransform* transform = nullptr) const;
    bool MatchRay(const BoardCoord& coord, const BoardRay& ray,
                  const BoardTransform* transform = nullptr) const;
    bool MatchPoint(const BoardCoord& coord, const BoardCoord& point,
                    const BoardTransform* transform = nullptr) const;
    static BoardCoord TranslateCoord(const BoardCoord& coord, const BoardTransform& transform);
    static BoardRay TranslateRay(const BoardRay& ray, const BoardTransform& transform);

    // Cells from positions: halves round to the even row or column; the height is ignored.
    BoardCoord PositionToCoord(Engine::Vector3 position) const;
    void PositionToCoord(Engine::Vector3 position, BoardCoord& coord) const;
    Engine::Vector3 CoordToPosition(const BoardCoord& coord) const;
    int Distance(const BoardCoord& position1, const BoardCoord& position2) const;
    static int EularToRotation(float eular);

    // A piece's cell, unit, state or claim on its cell set, a piece added or removed, or a
    // unit going into death or out of it: what a board that saw no object move reads besides.
    static void PieceChanged() {
        ++pieceChanges_;
        if (!sleeping_.empty()) WakeSleeping();
    }

private:
    // Nothing the step reads changed since the last one: it would leave the board as it is.
    bool StandsAsItStood(std::uint64_t moves) const;
    void NoteStanding(std::uint64_t moves);
    // Until an object moves or is marked for destruction, a piece changes or the board is told
    // of a change, its steps would find it standing as it stood: it dozes until then.
    void DozeUntilChange();
    static void WakeSleeping();

    static void PositionToCoord(Engine::Vector3 position, Engine::Vector3 origin, Engine::Vector3 scale,
                                BoardCoord& coord);
    BoardCoord tempCoord;
    // The cells the last step marked occupied. Only the step marks cells, each step anew, so
    // clearing these clears the board: a tenth of its cells, where clearing every cell was a
    // fifth of the step.
    std::vector<std::size_t> markedCells_;
    // The storage of the last copy of the pieces told of a change, for the next copy's use.
    std::vector<Chess*> toldSpare_;
    // The board's position and scale in the last step, against which the pieces' cells were
    // seen, and the count of the world's transform changes then.
    Engine::Vector3 seenOrigin_;
    Engine::Vector3 seenScale_;
    std::uint64_t seenMoves_ = ~std::uint64_t{0};
    // The last step's start: the count of piece changes and of destroys then, and whether it
    // found a piece entering a cell (the next step takes that back).
    std::uint64_t standingChanges_ = 0;
    std::uint64_t standingDestroys_ = 0;
    bool standingKnown_ = false;
    bool entered_ = false;
    bool changed_ = false;
    static inline std::uint64_t pieceChanges_ = 0;
    // The boards dozing until a change.
    static inline std::vector<Board*> sleeping_;
};

} // namespace Vek::Module::Battle
