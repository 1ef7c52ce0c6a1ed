#pragma once
// The clock field with an open board of 8 rows by 5 columns, for the tests of units that
// stand on the board: a placed unit stands on its cell, registered with the board as the
// chess-board search expects.

#include "ClockField.h"

#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/UnitAI.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace Vek::Module::Battle::Testing {

class BoardField : public ClockField {
public:
    BoardField() {
        board = Engine::GameObject::Create("board")->AddComponent<Board>();
        board->boardData = {.rows = 8, .columns = 5, .grid = std::vector<int>(40, 1)};
        board->StartRoutine();
    }

    // A unit of class `Unit` of `side` on the cell at `row`, `col`, searching the board.
    template <class Unit>
    Unit* Place(const std::string& name, int row, int col, int side) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetPosition(board->CoordToPosition({row, col}));
        auto* unit = object->AddComponent<Unit>();
        unit->side = side;
        unit->board = board;
        unit->searchType = SearchType::CHESSBOARD;
        auto* chess = object->AddComponent<Chess>();
        chess->unitAI(unit);
        chess->coord(BoardCoord(row, col));
        chess->destination = BoardCoord(row, col);
        unit->chess = chess;
        board->AddChess(chess);
        return unit;
    }

    Board* board = nullptr;
};

} // namespace Vek::Module::Battle::Testing
