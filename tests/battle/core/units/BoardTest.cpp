/*
 * Drives a 6 by 5 board through whole steps and checks how the pieces' world positions become
 * cells, occupied marks and searches of idle units. A test places units, changes a position,
 * parent or state, and lets the stepper run: the board catches up in its update, so the cells are
 * read only after a step. The later tests ask the board directly about rays, areas, walkable cells
 * and reservations, which needs no pieces. Along the board x counts rows and z counts columns.
 */
#include "../world/TestStepper.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/UnitAI.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Members are built in the order they are declared, so the scene exists before the constructor
// body creates objects, and it is destroyed after the stepper.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        // These lists are static and outlive a test; they are emptied so that the stepper meets no
        // units of an earlier one.
        BaseAI::AllUnits.clear();
        BaseAI::AllLateUnits.clear();
        board = Engine::GameObject::Create("Board")->AddComponent<Board>();
        board->boardData = {.rows = 6, .columns = 5, .grid = std::vector<int>(30, 1)};
        // The grid is stored row by row: 1 * 5 + 2 = 7. It is the one cell that cannot be walked
        // on.
        board->boardData.grid[7] = 0; // row 1, column 2
        // After this step the board has its nodes, so a test may call GetNode without stepping
        // again.
        stepper.Step();
    }

    // Puts a unit at a world position, with x as the row and z as the column. The piece is given
    // no cell here; the next step works it out from the position. The state is set before the
    // piece joins the board, so the board first meets the unit in that state.
    UnitAI* Place(float x, float z, UnitState state = UnitState::IDLE) {
        Engine::GameObject* object = Engine::GameObject::Create("unit");
        object->SetPosition({x, 0.0f, z});
        auto* unit = object->AddComponent<UnitAI>();
        auto* chess = object->AddComponent<Chess>();
        chess->unitAI(unit);
        unit->chess = chess;
        unit->state(state);
        board->AddChess(chess);
        return unit;
    }

    Engine::Scene scene;
    Testing::TestStepper stepper;
    Board* board = nullptr;
};

TEST_F(BoardTest, CellsComeFromPositionsWithHalvesToEven) {
    struct Case {
        float x, z;
        int row, col;
    };
    // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0, which is
    // still on the board. The height of 9 plays no part.
    const Case cases[] = {{2.5f, 0.0f, 2, 0}, {3.5f, 1.5f, 4, 2}, {0.49f, -0.5f, 0, 0}, {1.51f, 4.4f, 2, 4}};
    for (const Case& c : cases) {
        BoardCoord coord = board->PositionToCoord({c.x, 9.0f, c.z});
        EXPECT_EQ(coord, BoardCoord(c.row, c.col)) << c.x << ", " << c.z;
    }
    EXPECT_EQ(board->CoordToPosition({3, 4}), (Engine::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(board->Distance({1, 1}, {3, 0}), 11);
    // 45 degrees is no quarter turn and gives -1, while 450 is a full turn plus 90 and still gets
    // a direction.
    EXPECT_EQ(Board::EularToRotation(45.0f), -1);
    EXPECT_EQ(Board::EularToRotation(180.0f), 1);
    EXPECT_EQ(Board::EularToRotation(450.0f), 0);
}

TEST_F(BoardTest, APieceOffTheGridMarksNothingAndComesBackIdle) {
    UnitAI* unit = Place(1.0f, 1.0f);
    stepper.Step();
    EXPECT_EQ(unit->chess->coord(), BoardCoord(1, 1));
    EXPECT_TRUE(board->GetNode(1, 1)->occupied);
    // Row -3 is outside the grid. The old cell is freed although the piece's coord still names it,
    // so coord tells where a piece stands only while its state is not OFFBOARD.
    unit->GetGameObject()->SetPosition({-3.0f, 0.0f, 1.0f});
    stepper.Step();
    EXPECT_EQ(unit->chess->state(), ChessState::OFFBOARD);
    EXPECT_EQ(unit->chess->coord(), BoardCoord(1, 1)) << "the cell stays";
    for (const BoardNode& node : board->nodes) EXPECT_FALSE(node.occupied);
    unit->GetGameObject()->SetPosition({2.0f, 0.0f, 3.0f});
    stepper.Step();
    EXPECT_EQ(unit->chess->state(), ChessState::IDLE);
    EXPECT_EQ(unit->chess->coord(), BoardCoord(2, 3));
    EXPECT_TRUE(board->GetNode(2, 3)->occupied);
}

// Cells are measured in the board's own space. With the board at x = 1 the unit at x = 2 is on row
// 1; at half scale it is (2 - 1) / 0.5 = 2 rows and 2 / 0.5 = 4 columns along.
TEST_F(BoardTest, APieceStandingStillChangesCellWhenTheBoardMovesOrScalesUnderIt) {
    UnitAI* unit = Place(2.0f, 2.0f);
    stepper.Steps(2);
    EXPECT_EQ(unit->chess->coord(), BoardCoord(2, 2));
    board->GetGameObject()->SetPosition({1.0f, 0.0f, 0.0f});
    stepper.Step();
    EXPECT_EQ(unit->chess->coord(), BoardCoord(1, 2)) << "the board moved a row";
    EXPECT_TRUE(board->GetNode(1, 2)->occupied);
    EXPECT_FALSE(board->GetNode(2, 2)->occupied);
    board->GetGameObject()->SetLocalScale({0.5f, 1.0f, 0.5f});
    stepper.Step();
    EXPECT_EQ(unit->chess->coord(), BoardCoord(2, 4)) << "the board's cells halved";
}

// The board passes over pieces whose objects did not move since it saw them: a piece is
// moved as well by a move of a parent, or by a new parent, while its own place stays.
TEST_F(BoardTest, APieceChangesCellWhenAParentOfItMovesOrItGoesUnderAnother) {
    Engine::GameObject* holder = Engine::GameObject::Create("holder");
    Engine::GameObject* elsewhere = Engine::GameObject::Create("elsewhere");
    elsewhere->SetPosition({4.0f, 0.0f, 0.0f});
    UnitAI* unit = Place(1.0f, 1.0f);
    unit->GetGameObject()->SetParent(holder);
    UnitAI* bystander = Place(0.0f, 3.0f);
    stepper.Steps(2);
    EXPECT_EQ(unit->chess->coord(), BoardCoord(1, 1));
    holder->SetPosition({1.0f, 0.0f, 2.0f});
    stepper.Step();
    EXPECT_EQ(unit->chess->coord(), BoardCoord(2, 3)) << "the holder moved";
    EXPECT_TRUE(board->GetNode(2, 3)->occupied);
    EXPECT_FALSE(board->GetNode(1, 1)->occupied);
    // The new parent keeps the unit's local place of (1, 0, 1), so the unit jumps to 4 + 1 = 5 in
    // x. Had the world position been kept, the cell would still be (2, 3).
    unit->GetGameObject()->SetParent(elsewhere);
    stepper.Step();
    EXPECT_EQ(unit->chess->coord(), BoardCoord(5, 1)) << "under another parent";
    EXPECT_EQ(bystander->chess->coord(), BoardCoord(0, 3));
    EXPECT_TRUE(board->GetNode(0, 3)->occupied) << "a piece passed over still holds its cell";
}

// In a step where no object moves, the board may leave its cells as the last step left
// them; whatever changed between the two must still show after the step as a board reading
// every piece afresh would show it: each piece on the cell of its position, and a cell
// occupied exactly when a living piece on the board stands on it.
TEST_F(BoardTest, AStepWithoutMovesStillSeesEveryOtherChangeOfItsPieces) {
    struct Case {
        const char* change;
        void (*make)(Board& board, UnitAI& unit, UnitAI& other);
        int searchesAfter; // of the idle other unit; -1: any
    };
    const Case cases[] = {
        {"nothing", [](Board&, UnitAI&, UnitAI&) {}, 0},
        {"a unit dies", [](Board&, UnitAI& unit, UnitAI&) { unit.state(UnitState::DIE); }, 0},
        {"a dead unit comes back",
         [](Board& board, UnitAI& unit, UnitAI&) {
             // Without the update between the two changes, the next step would find the unit alive
             // as before, and the case would test no more than "nothing" does.
             unit.state(UnitState::DIE);
             board.DoUpdate(); // sees it dead
             unit.state(UnitState::IDLE);
         },
         0},
        {"a piece is said to be off the board",
         [](Board&, UnitAI& unit, UnitAI&) { unit.chess->state(ChessState::OFFBOARD); }, 0},
        {"a piece loses its unit", [](Board&, UnitAI& unit, UnitAI&) { unit.chess->unitAI(nullptr); }, 0},
        {"a piece's cell is set elsewhere",
         [](Board&, UnitAI& unit, UnitAI&) {
             // The object still stands at (1, 1), so the step has to bring the piece back there.
             // That counts as a change of cell and makes the idle unit search once.
             unit.chess->coord({4, 4});
         },
         1},
        {"a piece leaves the board",
         [](Board& board, UnitAI& unit, UnitAI&) { board.RemoveChess(unit.chess); }, 0},
        {"the board is told of a change", [](Board& board, UnitAI&, UnitAI&) { board.MarkChanged(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A board of its own for each case, as the fixture makes one.
        board = Engine::GameObject::Create("Board")->AddComponent<Board>();
        board->boardData = {.rows = 6, .columns = 5, .grid = std::vector<int>(30, 1)};
        stepper.Step();
        UnitAI* unit = Place(1.0f, 1.0f);
        UnitAI* other = Place(3.0f, 4.0f);
        stepper.Steps(3); // entered, then standing still
        // If the board were not dozing here, the step below would not exercise the shortcut this
        // test is about.
        EXPECT_TRUE(board->Dozing());
        // Entering the first cells has already caused searches, so only the difference counts.
        const int searches = other->searches;
        c.make(*board, *unit, *other);
        stepper.Step();
        EXPECT_EQ(other->searches - searches, c.searchesAfter);
        for (int row = 0; row < board->rows; ++row)
            for (int col = 0; col < board->columns; ++col) {
                // The expected mark is worked out afresh from the board's list of pieces. A
                // removed piece is no longer in that list, so its old cell must be free.
                bool standing = false;
                for (const Chess* chess : board->chesses)
                    standing |= chess->unitAI() != nullptr && chess->unitAI()->IsAlive() &&
                                chess->state() != ChessState::OFFBOARD &&
                                chess->coord() == BoardCoord(row, col);
                EXPECT_EQ(board->GetNode(row, col)->occupied, standing) << "cell " << row << ", " << col;
            }
        for (const Chess* chess : board->chesses) {
            // A piece's position is read through its unit, so one without a unit has nothing to
            // compare. Dead units are compared too: they hold no cell but keep the right coord.
            if (chess->unitAI() == nullptr) continue;
            EXPECT_EQ(chess->coord(), board->PositionToCoord(chess->unitAI()->GetGameObject()->Position()));
        }
    }
}

TEST_F(BoardTest, AChangeOfCellMakesEveryIdleUnitSearch) {
    UnitAI* walker = Place(0.0f, 0.0f, UnitState::CHASE);
    UnitAI* idle = Place(4.0f, 4.0f);
    UnitAI* dead = Place(3.0f, 3.0f, UnitState::DIE);
    stepper.Step(); // all enter their first cells
    // More than one piece entered a cell in that step, yet the idle unit searched once.
    EXPECT_EQ(idle->searches, 1);
    EXPECT_FALSE(board->GetNode(3, 3)->occupied) << "a dead unit holds no cell";
    // Only units in IDLE are made to search, so the state is set again in case the first search
    // changed it. The total of 2 below allows one search over both following steps.
    idle->state(UnitState::IDLE);
    stepper.Step();
    walker->GetGameObject()->SetPosition({1.0f, 0.0f, 0.0f});
    stepper.Step();
    EXPECT_EQ(idle->searches, 2);
    EXPECT_EQ(walker->searches, 0) << "only idle units search";
    EXPECT_EQ(dead->searches, 0);
}

TEST_F(BoardTest, RaysAndPointsMatchTheirCells) {
    // The distance counts the starting cell: a ray of 2 from row 2 covers rows 2 and 3. A distance
    // of 0 runs to the edge, here rows 2 to 5.
    const BoardRay up(2, 3, BoardRotation::UP, 2);
    EXPECT_TRUE(board->MatchRay({2, 3}, up));
    EXPECT_TRUE(board->MatchRay({3, 3}, up));
    EXPECT_FALSE(board->MatchRay({4, 3}, up));
    EXPECT_FALSE(board->MatchRay({1, 3}, up));
    const BoardRay toEdge(2, 3, BoardRotation::UP, 0);
    for (int row = 0; row < 6; ++row) EXPECT_EQ(board->MatchRay({row, 3}, toEdge), row >= 2) << row;

    BoardTransform transform{{5, 1}, BoardRotation::DOWN};
    // A half turn negates the ray's cell before the transform's is added: 5 - 2 = 3 and 1 - 3 =
    // -2. The result may lie outside the board.
    BoardRay moved = Board::TranslateRay(up, transform);
    EXPECT_EQ(moved.row, 3);
    EXPECT_EQ(moved.col, -2);
    EXPECT_EQ(moved.direction, BoardRotation::DOWN);
    EXPECT_EQ(moved.distance, 0);

    AOEData aoe;
    aoe.points = {BoardCoord(1, 0)};
    BoardTransform right{{2, 2}, BoardRotation::RIGHT};
    // Turned to the right, the point (1, 0) becomes (0, -1), which from (2, 2) is the cell (2, 1).
    // Unturned it would be (3, 2), which must not match.
    EXPECT_TRUE(board->MatchAOE({2, 1}, aoe, &right));
    EXPECT_FALSE(board->MatchAOE({3, 2}, aoe, &right));
    // An area without points matches no cell, not even the origin.
    EXPECT_FALSE(board->MatchAOE({0, 0}, AOEData{}));
}

TEST_F(BoardTest, CellsOutsideTheBoardHaveNoNode) {
    EXPECT_EQ(board->GetNode(-1, 0), nullptr);
    EXPECT_EQ(board->GetNode(6, 0), nullptr);
    // Row and column need separate bounds: counted row by row, column 5 of row 0 would be index 5,
    // which is really cell (1, 0).
    EXPECT_EQ(board->GetNode(0, 5), nullptr);
    EXPECT_FALSE(board->CanMoveIn({3, -2}));
    EXPECT_FALSE(board->CanMoveIn({1, 2})) << "not walkable";
    EXPECT_TRUE(board->CanMoveIn({1, 3}));
}

TEST_F(BoardTest, ReservationsNeverGoBelowZero) {
    BoardNode* node = board->GetNode(2, 2);
    node->Reserve();
    EXPECT_FALSE(node->canMoveIn());
    // The capture starts before both calls, so the count of 1 shows that the matched release logs
    // nothing and only the surplus one does.
    Core::Testing::LogCapture log;
    node->Unreserve();
    node->Unreserve();
    EXPECT_EQ(node->reserveCount, 0);
    EXPECT_EQ(log.Count("BoardNode unreserve error!"), 1);
    node->Reserve();
    // A reservation is still held here, and the reset drops it without an Unreserve.
    board->Reset();
    EXPECT_TRUE(node->canMoveIn());
}

} // namespace
} // namespace Vek::Module::Battle
