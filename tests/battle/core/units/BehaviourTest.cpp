// Walking a path, being pushed, controlled and revived, and turning towards a rotation.

#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/units/Avatar.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

class BehaviourTest : public ::testing::Test, protected Testing::ClockField {
protected:
    BehaviourTest() {
        clock->engineFrameTime = [] { return 0.1f; };
    }

    UnitAI* Soldier() {
        auto* unit = Engine::GameObject::Create("soldier")->AddComponent<UnitAI>();
        unit->type = BattleUnitType::Soldier;
        avatar = Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
        return unit;
    }

    Testing::TestStepper stepper;
    Avatar* avatar = nullptr;
};

TEST_F(BehaviourTest, AFollowedPathReportsEachWaypointOnceAndCompletesAfterTheLast) {
    UnitAI* unit = Soldier();
    unit->speed = 60.0f; // a step of about one unit
    int steps = 0;
    int completed = 0;
    unit->OnWaypointStep.AddListener([&] { ++steps; });
    unit->OnWaypointComplete.AddListener([&](UnitAI*) { ++completed; });
    unit->FollowPath({{0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, 0);
    EXPECT_EQ(unit->state(), UnitState::FOLLOW);
    stepper.Steps(2);
    EXPECT_EQ(steps, 1) << "the first waypoint reached and reported";
    EXPECT_EQ(completed, 0);
    stepper.Steps(10);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    EXPECT_EQ(unit->GetGameObject()->Position().x, 1.0f);

    unit->FollowPath({{0.5f, 0.0f, 0.0f}}, 1);
    stepper.Step();
    EXPECT_EQ(completed, 2) << "an index already at the end completes at once";
    EXPECT_EQ(unit->state(), UnitState::IDLE);
}

// An object of the step that enters a unit's behaviour from its start hook: the behaviour,
// made in an earlier step and passed over by the start phase while it was disabled, starts at
// once and takes its turn in the same step.
class EntersIdleAtStart : public BaseAI {
public:
    UnitAI* unit = nullptr;
    void StartRoutine() override {
        BaseAI::StartRoutine();
        unit->Idle();
    }
};

TEST_F(BehaviourTest, ABehaviourEnteredInTheStartPhaseStartsAtOnce) {
    UnitAI* unit = Soldier();
    auto* idle = unit->behaviorMaster->GetBehavior<Idle>();
    stepper.Step();
    ASSERT_FALSE(idle->isStarted) << "disabled until entered";
    auto* starter = Engine::GameObject::Create("starter")->AddComponent<EntersIdleAtStart>();
    starter->unit = unit;
    starter->SetEnabled(false); // made in this step, it starts in the next
    stepper.Step();
    starter->SetEnabled(true);
    stepper.Step();
    EXPECT_TRUE(idle->isEntered());
    EXPECT_TRUE(idle->isStarted) << "started in the start phase it was entered in";
}

TEST_F(BehaviourTest, APushMovesAlongItsDirectionAndFacesIt) {
    UnitAI* unit = Soldier();
    unit->speed = 2.0f;
    unit->pushDirection = {-1.0f, 0.0f, 0.0f};
    unit->Push();
    EXPECT_EQ(unit->state(), UnitState::PUSH);
    stepper.Steps(3);
    EXPECT_FLOAT_EQ(unit->GetGameObject()->Position().x, -3.0f * 2.0f * clock->deltaTime());
    EXPECT_FLOAT_EQ(unit->GetGameObject()->LocalEulerAngles().y, -90.0f);
}

TEST_F(BehaviourTest, AControlStopsTheAttackAndDropsTheActiveSkill) {
    UnitAI* unit = Soldier();
    auto* attack = unit->GetGameObject()->AddComponent<SkillAI>();
    auto* skill = unit->GetGameObject()->AddComponent<SkillAI>();
    attack->state(SkillState::PRE);
    skill->state(SkillState::HOLD);
    unit->attackAI = attack;
    unit->currentSkill(skill);
    unit->Control();
    EXPECT_EQ(unit->state(), UnitState::CONTROLLED);
    EXPECT_EQ(attack->state(), SkillState::IDLE);
    EXPECT_EQ(skill->state(), SkillState::COMPLETE) << "stunned";
    EXPECT_EQ(unit->currentSkill(), nullptr);
}

TEST_F(BehaviourTest, ARevivedSoldierGetsUpAtItsAnchorAfterTheActionAndSearches) {
    UnitAI* unit = Soldier();
    Engine::GameObject* anchor = Engine::GameObject::Create("anchor");
    anchor->SetPosition({2.0f, 0.0f, 3.0f});
    unit->followTransform = anchor;
    unit->state(UnitState::DIE);
    unit->state(UnitState::IDLE);
    avatar->SetAction("hitback");
    avatar->actionDuration = 0.25f; // three engine frames of 0.1
    avatar->alpha = 0.0f;
    unit->hpMax = 40.0;
    unit->Revive(1, UnitState::IDLE);
    EXPECT_EQ(unit->hp, 39.0);
    EXPECT_EQ(unit->state(), UnitState::IDLE);
    EXPECT_TRUE(unit->GetGameObject()->Name().ends_with("___Revive"));
    EXPECT_TRUE(unit->isReviving);
    EXPECT_EQ(avatar->action, "up");
    EXPECT_EQ(unit->GetGameObject()->Position().x, 2.0f);
    stepper.Steps(2);
    EXPECT_EQ(unit->searches, 0) << "still getting up";
    stepper.Step();
    EXPECT_EQ(unit->searches, 1);
    EXPECT_FALSE(unit->isReviving);
    EXPECT_EQ(avatar->alpha, 1.0f);
}

TEST_F(BehaviourTest, AHeroCannotCarryTheSoldiersRevive) {
    auto* hero = Engine::GameObject::Create("hero")->AddComponent<HeroAI>();
    hero->hp = 5.0;
    hero->Revive(1, UnitState::IDLE);
    EXPECT_EQ(hero->hp, 5.0);
    EXPECT_FALSE(hero->isReviving);
    EXPECT_EQ(hero->behaviorMaster->Current(BehaviorLayer::General), nullptr);
}

TEST_F(BehaviourTest, ARevivedSoldiersHpIsItsMaximumLessTheRevivalNumber) {
    struct Case {
        double hpMax;
        int reviveNo;
        double hp;
    };
    // With a maximum of 1 the soldier stands at 0: the fallback to 1 starts below -1.
    for (const Case& c : {Case{10.0, 1, 9.0}, Case{1.0, 1, 0.0}, Case{0.0, 1, 1.0}, Case{2.0, 5, 1.0}}) {
        UnitAI* unit = Soldier();
        unit->hpMax = c.hpMax;
        unit->Revive(c.reviveNo, UnitState::SEARCH);
        EXPECT_EQ(unit->hp, c.hp) << c.hpMax << " less " << c.reviveNo;
    }
}

TEST_F(BehaviourTest, TheRevivePauseLastsInBattleTimeAndFollowsWhenNoEnemyLives) {
    UnitAI* unit = Soldier();
    UnitAI* enemy = Soldier();
    enemy->state(UnitState::DIE);
    unit->enemies = {enemy};
    unit->ReviveCD();
    auto* pause = unit->behaviorMaster->GetBehavior<ReviveCd>();
    const int steps = static_cast<int>(1.3f / clock->deltaTime()); // the last step ends it
    stepper.Steps(steps);
    EXPECT_TRUE(pause->isOpen);
    stepper.Step();
    EXPECT_FALSE(pause->isOpen);
    EXPECT_EQ(unit->searchType, SearchType::FOLLOW);
    EXPECT_EQ(unit->searches, 1);
}

// A step towards a point: the unit faces the way first, even when it has arrived or the clock
// stands; inside the arrive distance it moves nothing; at it, nothing either, as a move of 0.
TEST_F(BehaviourTest, AStepTowardsAPointFacesTheWayFirstAndStopsAtTheArriveDistance) {
    struct Case {
        float arrive;
        bool clockStands;
        bool moves;
        bool moving;
    };
    const Case cases[] = {
        {1.0f, false, true, true},    // on its way
        {11.0f, false, false, false}, // inside the distance
        {10.0f, false, false, true},  // exactly at it
        {1.0f, true, false, true},    // the clock stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arrive) + (c.clockStands ? " paused" : ""));
        UnitAI* unit = Soldier();
        unit->speed = 3.0f;
        if (c.clockStands) clock->Pause();
        const float moved = unit->GoTo({10.0f, 0.0f, 0.0f}, c.arrive, true);
        EXPECT_FLOAT_EQ(moved, c.moves ? 3.0f * BattleTime::defaultTime : 0.0f);
        EXPECT_EQ(unit->isMoving, c.moving);
        EXPECT_FLOAT_EQ(unit->GetGameObject()->LocalEulerAngles().y, 90.0f) << "it faces the point";
        clock->Resume();
    }
}

// A unit's start raises its HP maximum to its HP, never lowers it.
TEST_F(BehaviourTest, AStartedUnitsMaximumIsAtLeastItsHp) {
    UnitAI* over = Soldier();
    over->hpMax = 100.0;
    over->hp = 150.0;
    UnitAI* under = Soldier();
    under->hpMax = 100.0;
    under->hp = 40.0;
    stepper.Step();
    EXPECT_EQ(over->hpMax, 150.0);
    EXPECT_EQ(under->hpMax, 100.0);
}

TEST_F(BehaviourTest, ACastingUnitRefusesToFollow) {
    UnitAI* unit = Soldier();
    Engine::GameObject* anchor = Engine::GameObject::Create("anchor");
    unit->isCastingSkill = true;
    Core::Testing::LogCapture log;
    unit->Follow(anchor);
    EXPECT_EQ(unit->followTransform, anchor) << "the anchor is kept";
    EXPECT_EQ(unit->behaviorMaster->Current(BehaviorLayer::General), nullptr);
    EXPECT_EQ(log.Count("Follow while casting a skill"), 1);
    unit->isCastingSkill = false;
    unit->Follow(anchor);
    EXPECT_EQ(unit->state(), UnitState::FOLLOW);
}

// The figure runs while its unit follows or walks to a point, and stands when it goes idle; a
// follower at its anchor rests only when told to, else its pose stays.
TEST_F(BehaviourTest, TheFigureRunsWhileTheUnitMovesAndRestsAsToldWhenItStands) {
    struct Case {
        const char* name;
        bool atAnchor;
        bool autoIdle;
        const char* pose;
    };
    const Case cases[] = {
        {"on its way", false, true, "run"},
        {"arrived, resting", true, true, "idle"},
        {"arrived, pose kept", true, false, "hitback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitAI* unit = Soldier();
        unit->speed = 3.0f;
        unit->autoIdle = c.autoIdle;
        Engine::GameObject* anchor = Engine::GameObject::Create("anchor");
        anchor->SetPosition({c.atAnchor ? 0.0f : 5.0f, 0.0f, 0.0f});
        unit->Follow(anchor);
        EXPECT_EQ(avatar->action, "run") << "following starts running";
        avatar->SetAction("hitback");
        stepper.Step();
        EXPECT_EQ(avatar->action, std::string(c.pose));
    }
    UnitAI* unit = Soldier();
    unit->Idle();
    EXPECT_EQ(avatar->action, "idle");
    unit->MoveTo({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(avatar->action, "run");
}

// A unit that moved without a figure poses one made afterwards, and moves on once its figure
// is gone: it looks for its figure each time it poses.
TEST_F(BehaviourTest, AFigureMadeOrDestroyedAfterTheUnitMovedIsPosedOrMissedAtOnce) {
    auto* unit = Engine::GameObject::Create("soldier")->AddComponent<UnitAI>();
    unit->type = BattleUnitType::Soldier;
    unit->speed = 3.0f;
    unit->MoveTo({4.0f, 0.0f, 0.0f});
    stepper.Step();
    unit->Idle();
    Avatar* figure = Engine::GameObject::Create("avatar", unit->GetGameObject())->AddComponent<Avatar>();
    unit->MoveTo({8.0f, 0.0f, 0.0f});
    EXPECT_EQ(figure->action, "run");
    unit->Idle();
    EXPECT_EQ(figure->action, "idle");
    Engine::Object::DestroyImmediate(figure->GetGameObject());
    const float before = unit->GetGameObject()->Position().x;
    unit->MoveTo({8.0f, 0.0f, 0.0f});
    stepper.Step();
    EXPECT_GT(unit->GetGameObject()->Position().x, before);
}

TEST_F(BehaviourTest, ASteeringMoverTurnsByItsAngleSpeedTheShortWay) {
    UnitAI* unit = Soldier();
    unit->GetGameObject()->SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    unit->moveType = MoveType::STEERING;
    unit->angleSpeed = 600.0f; // about ten degrees a step
    unit->RotateTo({0.0f, 30.0f, 0.0f});
    EXPECT_FLOAT_EQ(unit->GetGameObject()->LocalEulerAngles().y, 350.0f + 600.0f * clock->deltaTime());
    EXPECT_TRUE(unit->isMoving) << "a turn counts as moving";
    unit->moveType = MoveType::DIRECT;
    unit->RotateTo({0.0f, 30.0f, 0.0f});
    EXPECT_EQ(unit->GetGameObject()->LocalEulerAngles().y, 30.0f);
}

} // namespace
} // namespace Vek::Module::Battle
