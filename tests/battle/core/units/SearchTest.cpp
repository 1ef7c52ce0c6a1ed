// The chess-board search and its neighbours, one decision at a time.

#include "../world/TestStepper.h"
#include "BoardField.h"

#include "battle/core/units/Avatar.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Places pieces on a board and runs the search by hand, so that each test sees the outcome of a
// single decision.
class SearchTest : public ::testing::Test, protected Testing::BoardField {
protected:
    // Side 1 is the default, which makes a plain piece an enemy of a hero from Hero, whose default
    // is side 0.
    UnitAI* Piece(int row, int col, int side = 1) {
        UnitAI* unit = Place<UnitAI>("unit", row, col, side);
        unit->speed = 3.0f;
        return unit;
    }

    // A searching hero at (row, col) with the given reach; one step of its search.
    UnitAI* Hero(int row, int col, int reachRows, int reachCols, int side = 0) {
        UnitAI* hero = Piece(row, col, side);
        hero->attackRangeRow = reachRows;
        hero->attackRangeCol = reachCols;
        return hero;
    }
    // Search enters the behavior and DoUpdate makes one decision. The stepper is left out, so
    // nothing else moves between the two.
    void SearchOnce(UnitAI* hero) {
        hero->Search();
        hero->behaviorMaster->GetBehavior<SearchChessBoard>()->DoUpdate();
    }
};

// From (0,2) both enemies are 3 rows and 1 column away, exactly the hero's reach. It can fight at
// once, and the order of the list breaks the tie.
TEST_F(SearchTest, TheFirstOfTwoEquallyNearEnemiesIsChosen) {
    UnitAI* hero = Hero(0, 2, 3, 1);
    UnitAI* first = Piece(3, 1);
    UnitAI* second = Piece(3, 3);
    hero->enemies = {first, second};
    SearchOnce(hero);
    EXPECT_EQ(hero->attackTarget(), first);
    EXPECT_EQ(hero->state(), UnitState::COMBAT);
}

// By where they stand, the leaving enemy is nearer, at 1 row against 5. By destination it is 6
// rows away and the other 2, so the choice turns around.
TEST_F(SearchTest, AWalkingHeroMeasuresEnemiesByTheirDestinations) {
    UnitAI* hero = Hero(0, 2, 5, 0);
    // The hero itself has to be walking for destinations to count, so the state is set by hand.
    hero->chess->state(ChessState::MOVE);
    UnitAI* leaving = Piece(1, 2);
    leaving->chess->destination = BoardCoord(6, 2);
    UnitAI* coming = Piece(5, 2);
    coming->chess->destination = BoardCoord(2, 2);
    hero->enemies = {leaving, coming};
    SearchOnce(hero);
    EXPECT_EQ(hero->attackTarget(), coming);
}

TEST_F(SearchTest, ATargetWalkingAwayIsHitFromWhereItLeftOrAwaited) {
    UnitAI* hero = Hero(0, 2, 2, 0);
    UnitAI* target = Piece(4, 2);
    target->state(UnitState::MOVETO);
    // The target stands 4 rows away, beyond the reach of 2, but the cell it came from is exactly 2
    // away and decides for the fight.
    target->chess->fromCoord = BoardCoord(2, 2);
    hero->enemies = {target};
    SearchOnce(hero);
    EXPECT_EQ(hero->state(), UnitState::COMBAT) << "the cell it left is within reach";

    UnitAI* waiter = Hero(0, 0, 2, 0);
    // Moves the cell it left out of the waiter's reach, so only the destination (2,0), 2 rows away
    // in the waiter's column, can make it stand and wait.
    target->chess->fromCoord = BoardCoord(4, 2);
    target->chess->destination = BoardCoord(2, 0);
    waiter->enemies = {target};
    SearchOnce(waiter);
    EXPECT_EQ(waiter->state(), UnitState::IDLE) << "its destination is exactly the reach away";
}

TEST_F(SearchTest, ABlockedRowIsPassedByTheLaneOfTheSidesWay) {
    struct Case {
        int side;
        int row;
        int targetRow;
        int expectedCol;
    };
    // Side 0 walks up the rows and sidesteps from column 2 to 3; side 1 walks down them and
    // sidesteps to column 1. Both stay in their own row.
    const Case cases[] = {{0, 2, 6, 3}, {1, 6, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // Frees the cells taken in the round before, which could otherwise block this one.
        board->Reset();
        UnitAI* hero = Hero(c.row, 2, 1, 0, c.side);
        hero->enemies = {Piece(c.targetRow, 2, 1 - c.side)};
        // Takes the cell straight ahead, which is the next row up for side 0 and the next row down
        // for side 1.
        board->GetNode(c.side == 0 ? c.row + 1 : c.row - 1, 2)->Reserve();
        SearchOnce(hero);
        EXPECT_EQ(hero->chess->state(), ChessState::MOVE);
        EXPECT_EQ(hero->chess->destination, BoardCoord(c.row, c.expectedCol));
        EXPECT_EQ(hero->state(), UnitState::MOVETO);
        // The sidestep also sets a short wait before the next attack.
        EXPECT_EQ(hero->attackCd(), 0.1);
    }
}

// The target is in column 4, the last one. The cell beside it and its own cell are both taken, and
// column 5 does not exist, so the hero has to stand rather than walk off the board.
TEST_F(SearchTest, ATargetInTheLastColumnIsNotApproachedFromOffTheBoard) {
    UnitAI* hero = Hero(3, 0, 0, 0);
    hero->enemies = {Piece(3, 4)};
    board->GetNode(3, 3)->Reserve();
    board->GetNode(3, 4)->occupied = true; // the target stands there
    SearchOnce(hero);
    EXPECT_EQ(hero->state(), UnitState::IDLE) << "the two cells on the board are taken";
}

TEST_F(SearchTest, AFarTargetInTheRowIsApproachedOneColumnAtATime) {
    UnitAI* hero = Hero(3, 0, 0, 0);
    hero->enemies = {Piece(3, 4)};
    SearchOnce(hero);
    EXPECT_EQ(hero->chess->destination, BoardCoord(3, 1));
    // The cell is reserved by the same decision that picks it, before the hero gets there.
    EXPECT_TRUE(board->GetNode(3, 1)->reserved());
}

// The way to an enemy at row -2 leads over row -1, which the board does not have. The hero must
// keep searching without starting a move.
TEST_F(SearchTest, ASearchAtTheBoardsEdgeAsksForNoCellOffIt) {
    UnitAI* hero = Hero(0, 0, 0, 0);
    hero->enemies = {Piece(-2, 0)};
    hero->enemies[0]->chess->coord(BoardCoord(-2, 0));
    SearchOnce(hero);
    EXPECT_NE(hero->chess->state(), ChessState::MOVE);
    EXPECT_EQ(hero->state(), UnitState::SEARCH);
}

TEST_F(SearchTest, TheRadarRunsAtTheStrictlyNearestLivingEnemy) {
    UnitAI* lord = Piece(0, 0, 0);
    lord->searchType = SearchType::RADAR;
    auto* avatar = Engine::GameObject::Create("avatar", lord->GetGameObject())->AddComponent<Avatar>();
    // Starts from another action, so that "run" can only come from the search.
    avatar->SetAction("idle");
    UnitAI* dead = Piece(1, 0);
    dead->state(UnitState::DIE);
    UnitAI* first = Piece(2, 1);
    UnitAI* tie = Piece(2, 1);
    UnitAI* far = Piece(4, 0);
    // The far enemy is listed first and the dead one is the nearest of all, so neither list order
    // nor plain distance gives the right answer by itself.
    lord->enemies = {far, dead, first, tie};
    lord->Search();
    EXPECT_EQ(avatar->action, "run") << "a radar search runs";
    lord->behaviorMaster->GetBehavior<SearchRadar>()->DoUpdate();
    EXPECT_EQ(lord->attackTarget(), first) << "the dead one is passed over and the first of a tie stays";
    EXPECT_EQ(lord->state(), UnitState::CHASE);
}

// The list holds a null and a dead enemy, and both must be passed over. The old target is dropped
// too, and the radar leaves its behavior instead of searching on.
TEST_F(SearchTest, TheRadarGoesIdleWhenEveryEnemyIsDead) {
    UnitAI* hero = Piece(0, 0, 0);
    hero->searchType = SearchType::RADAR;
    UnitAI* dead = Piece(2, 2);
    dead->state(UnitState::DIE);
    hero->enemies = {nullptr, dead};
    hero->attackTarget(dead);
    hero->Search();
    auto* radar = hero->behaviorMaster->GetBehavior<SearchRadar>();
    radar->DoUpdate();
    EXPECT_EQ(hero->state(), UnitState::IDLE);
    EXPECT_EQ(hero->attackTarget(), nullptr);
    EXPECT_FALSE(radar->isEntered());
}

TEST_F(SearchTest, AWalkWaitsForTheClockAndAFollowerWithoutAnchorStands) {
    UnitAI* hero = Hero(0, 0, 0, 0);
    hero->MoveTo({2.0f, 0.0f, 0.0f});
    auto* walk = hero->behaviorMaster->GetBehavior<MoveTo>();
    clock->Pause();
    // Under a paused clock the walk neither moves the hero nor ends; the same call after the
    // resume carries on.
    walk->DoUpdate();
    EXPECT_EQ(hero->GetGameObject()->Position(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(hero->state(), UnitState::MOVETO);
    clock->Resume();
    walk->DoUpdate();
    EXPECT_GT(hero->GetGameObject()->Position().x, 0.0f);

    UnitAI* follower = Piece(5, 0, 0);
    follower->formationTransform = follower->GetGameObject();
    // Has a place in a formation but no one to follow, so the update must end in standing still.
    follower->Follow(nullptr);
    follower->behaviorMaster->GetBehavior<Follow>()->DoUpdate();
    EXPECT_EQ(follower->state(), UnitState::IDLE);
}

} // namespace
} // namespace Vek::Module::Battle
