// The fight dozes while it waits out the attack cool-down in reach of a living target: each
// of its steps would only count the cool-down down. It must come back for everything its step
// reads, in the step an unsleeping fight would act in, with the cool-down it would have left.

#include "../../StepHook.h"
#include "../world/TestStepper.h"
#include "BoardField.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace Vek::Module::Battle {
namespace {

using Testing::StepHook;

// The cool-down after `count` steps of the battle clock's default step, as the fight counts it.
double Counted(double from, int count) {
    for (int i = 0; i < count; ++i) from -= BattleTime::defaultTime;
    return from;
}

// A hero in reach of its target on a board, between a unit that steps before the fight and
// one that steps after it.
struct CombatField : Testing::BoardField {
    CombatField() {
        before = Engine::GameObject::Create("before")->AddComponent<StepHook>();
        attack.tAtkPre = 0.1f;
        attack.tAtkPost = 0.1f;
        record.attackData = &attack;
        hero = Piece("hero", 2, 2, 0);
        target = Piece("target", 3, 2, 1);
        hero->attackRangeRow = 1;
        hero->attackRangeCol = 1;
        hero->attackCdMax = 1.0;
        hero->enemies = {target};
    }

    HeroAI* Piece(const std::string& name, int row, int col, int side) {
        HeroAI* unit = Place<HeroAI>(name, row, col, side);
        unit->unitData = &record;
        unit->hp = unit->hpMax = 100.0;
        return unit;
    }

    // The hero fights its target from a cool-down of 1 s; its first step counts and dozes.
    Combat* Fight() {
        hero->attackTarget(target);
        hero->Combat();
        hero->attackCd(1.0);
        // Made after the fight's behaviour, it steps after it.
        after = Engine::GameObject::Create("after")->AddComponent<StepHook>();
        return hero->behaviorMaster->GetBehavior<Combat>();
    }

    Testing::TestStepper stepper;
    StepHook* before = nullptr;
    StepHook* after = nullptr;
    SkillData attack;
    HeroData record;
    HeroAI* hero = nullptr;
    HeroAI* target = nullptr;
};

TEST(CombatDozeTest, TheDozingFightStrikesInTheStepItsCountRunsOutInWithTheSameFigures) {
    CombatField f;
    HeroAI* hero = f.hero;
    Combat* fight = f.Fight();
    int strikeStep = 0;
    for (double left = 1.0; left > 0.0; left -= BattleTime::defaultTime) ++strikeStep;
    for (int step = 1; step < strikeStep; ++step) {
        f.stepper.Step();
        ASSERT_EQ(hero->attackAIBase, nullptr) << "step " << step;
        ASSERT_EQ(hero->attackCd(), Counted(1.0, step)) << "step " << step << ", to the bit";
    }
    EXPECT_TRUE(fight->Dozing());
    f.stepper.Step();
    ASSERT_NE(hero->attackAIBase, nullptr) << "the strike of step " << strikeStep;
    EXPECT_TRUE(hero->attackAIBase->IsRunning());
    EXPECT_EQ(hero->attackCd(), 1.0) << "the strike set the cool-down again";
}

// With a full gauge a fight that casts by itself casts instead of its attack, and the cast
// takes the attack's turn: the cool-down starts over.
TEST(CombatDozeTest, AFightsOwnCastOnAFullGaugeStartsTheCoolDownOver) {
    CombatField f;
    SkillData skill;
    skill.tAtkPre = 0.1f;
    skill.tAtkPost = 0.1f;
    f.record.skillData = &skill;
    HeroAI* hero = f.hero;
    Combat* fight = f.Fight();
    fight->autoSkill = 1;
    hero->mp(hero->mpMax);
    hero->attackCd(0.0);
    f.stepper.Step();
    ASSERT_NE(hero->currentSkill(), nullptr) << "the full gauge casts";
    EXPECT_EQ(hero->attackAIBase, nullptr) << "instead of the attack";
    EXPECT_EQ(hero->attackCd(), 1.0);
}

// Each change comes after ten dozing steps: between steps, or in the eleventh before or after
// the fight's turn. Ten steps later the cool-down must be what an unsleeping fight leaves:
// a fight that missed its wake-up would still count, or never act.
TEST(CombatDozeTest, EverythingTheFightReadsWakesItAndItsCountStopsAtTheRightStep) {
    enum When { Between, BeforeItsTurn, AfterItsTurn };
    struct Case {
        const char* change;
        When when;
        std::function<void(CombatField&)> make;
        // After twenty steps; none where the search that follows sets its own.
        std::optional<double> cooldown;
        bool searches; // the fight let go of its target
    };
    auto pause = [](CombatField& t) { t.hero->isPaused(true); };
    auto clockStops = [](CombatField& t) { t.clock->Pause(); };
    auto idles = [](CombatField& t) { t.hero->state(UnitState::IDLE); };
    auto casts = [](CombatField& t) {
        auto* cast = t.hero->GetGameObject()->AddComponent<SkillAI>();
        cast->SetEnabled(false); // only its state is read
        cast->state(SkillState::PRE);
        t.hero->currentSkill(cast);
    };
    const Case cases[] = {
        {"the hero's pause", Between, pause, Counted(1.0, 10), false},
        {"the hero's pause", BeforeItsTurn, pause, Counted(1.0, 10), false},
        {"the hero's pause", AfterItsTurn, pause, Counted(1.0, 11), false},
        {"the clock stops", BeforeItsTurn, clockStops, Counted(1.0, 10), false},
        {"the clock stops", AfterItsTurn, clockStops, Counted(1.0, 11), false},
        {"a cast of its own", AfterItsTurn, casts, Counted(1.0, 11), false},
        {"the hero's state", BeforeItsTurn, idles, Counted(1.0, 10), false},
        {"a new cool-down", Between, [](CombatField& t) { t.hero->attackCd(0.5); }, Counted(0.5, 10), false},
        {"the target dies", Between, [](CombatField& t) { t.target->state(UnitState::DIE); },
         Counted(1.0, 11), true},
        {"the target walks out of reach", Between,
         [](CombatField& t) {
             t.target->GetGameObject()->SetPosition(t.board->CoordToPosition({6, 2}));
         },
         std::nullopt, true},
        {"the hero walks out of reach", Between,
         [](CombatField& t) {
             t.hero->GetGameObject()->SetPosition(t.board->CoordToPosition({0, 4}));
         },
         std::nullopt, true},
        {"a piece nobody aims at moves", Between,
         [](CombatField& t) {
             HeroAI* far = t.Piece("far", 7, 4, 1);
             far->GetGameObject()->SetPosition(t.board->CoordToPosition({7, 3}));
         },
         Counted(1.0, 20), false},
        {"another target out of reach", Between,
         [](CombatField& t) { t.hero->attackTarget(t.Piece("far", 7, 4, 1)); }, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.when == Between         ? ", between steps"
                                              : c.when == BeforeItsTurn ? ", before its turn"
                                                                        : ", after its turn"));
        CombatField t;
        Combat* fight = t.Fight();
        t.stepper.Steps(10);
        ASSERT_TRUE(fight->Dozing());
        ASSERT_EQ(t.hero->attackCd(), Counted(1.0, 10));
        bool made = false;
        if (c.when == Between) {
            c.make(t);
            made = true;
        }
        (c.when == BeforeItsTurn ? t.before : t.after)->onStep = [&] {
            if (!made) c.make(t);
            made = true;
        };
        const int searches = t.hero->searches;
        t.stepper.Steps(10);
        if (c.cooldown) {
            EXPECT_EQ(t.hero->attackCd(), *c.cooldown);
        }
        EXPECT_EQ(t.hero->searches > searches, c.searches);
        EXPECT_EQ(t.hero->attackAIBase, nullptr) << "no strike";
    }
}

// A fight woken again and again while it waits (moves on the board do so) dozes on each time
// and still strikes in the step its count runs out in, its figures those of a fight never
// woken, whether the wakes come between steps or inside them, before or after its turn.
TEST(CombatDozeTest, AFightWokenOverAndOverStrikesInTheSameStepWithTheSameFigures) {
    enum When { Between, BeforeItsTurn, AfterItsTurn };
    struct Case {
        int every; // steps between wakes
        When when;
    };
    const Case cases[] = {{1, Between},       {1, BeforeItsTurn}, {1, AfterItsTurn},   {2, Between},
                          {3, BeforeItsTurn}, {7, AfterItsTurn},  {13, BeforeItsTurn}, {58, Between}};
    int strikeStep = 0;
    for (double left = 1.0; left > 0.0; left -= BattleTime::defaultTime) ++strikeStep;
    for (const Case& c : cases) {
        SCOPED_TRACE("every " + std::to_string(c.every) + " steps, " +
                     (c.when == Between         ? "between steps"
                      : c.when == BeforeItsTurn ? "before its turn"
                                                : "after its turn"));
        CombatField t;
        Combat* fight = t.Fight();
        int step = 0;
        const auto wake = [&] {
            if (step % c.every == 0) fight->Wake();
        };
        if (c.when != Between) (c.when == BeforeItsTurn ? t.before : t.after)->onStep = wake;
        for (step = 1; step < strikeStep; ++step) {
            if (c.when == Between) wake();
            t.stepper.Step();
            ASSERT_EQ(t.hero->attackAIBase, nullptr) << "step " << step;
            ASSERT_EQ(t.hero->attackCd(), Counted(1.0, step)) << "step " << step << ", to the bit";
        }
        t.stepper.Step();
        ASSERT_NE(t.hero->attackAIBase, nullptr) << "the strike of step " << strikeStep;
        EXPECT_EQ(t.hero->attackCd(), 1.0);
    }
}

// A move on the board wakes only the dozing fights it concerns: those of the piece that moved
// and of the pieces aiming at it.
TEST(CombatDozeTest, AMoveWakesTheFightsOfThePieceAndOfThoseAimingAtIt) {
    struct Case {
        const char* moves;
        HeroAI* (*piece)(CombatField&, HeroAI* bystander);
        bool wakes;
    };
    const Case cases[] = {
        {"the hero", [](CombatField& t, HeroAI*) { return t.hero; }, true},
        {"its target", [](CombatField& t, HeroAI*) { return t.target; }, true},
        {"a bystander", [](CombatField&, HeroAI* bystander) { return bystander; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        CombatField t;
        HeroAI* bystander = t.Piece("bystander", 7, 0, 1);
        Combat* fight = t.Fight();
        t.stepper.Steps(2);
        ASSERT_TRUE(fight->Dozing());
        HeroAI* moved = c.piece(t, bystander);
        moved->chess->coord({moved->chess->coord().row, moved->chess->coord().col + 1});
        EXPECT_EQ(!fight->Dozing(), c.wakes);
    }
}

} // namespace
} // namespace Vek::Module::Battle
