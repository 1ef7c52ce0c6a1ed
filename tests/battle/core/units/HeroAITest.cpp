/*
 * Drives a single hero through its gauge, energy meter, avoidance windows, attack cool-down,
 * copies and pause rule, and compares each with figures worked out by hand. The hero reads its
 * attributes from a set it shares with the test, so a test writes an attribute there and then
 * makes the call or step that uses it. Time passes only through the stepper and the battle clock,
 * which a test may pause or set by hand. The dozing tests check that a hero skipping its steps
 * cannot be told from one that takes them all.
 */
#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Vek::Module::Battle {
namespace {

// The hero starts with an attribute set and nothing else: no board, unit record or buff container.
// A test adds what it needs.
class HeroAITest : public ::testing::Test, protected Testing::ClockField {
protected:
    HeroAITest() {
        hero = Engine::GameObject::Create("hero")->AddComponent<HeroAI>();
        // The members' initialisers run before this body, so the set already exists, and the hero
        // and the tests share the same one.
        hero->heroProp = props;
    }

    Testing::TestStepper stepper;
    HeroAI* hero = nullptr;
    std::shared_ptr<HeroPropValues> props = std::make_shared<HeroPropValues>();
};

TEST_F(HeroAITest, GaugeGainsAreScaledAndHeldInRange) {
    struct Case {
        double gaugeAddPer;
        int floor;
        double minSpeed;
        double delta;
        double added;
    };
    // A gain is multiplied by 1 + gaugeAddPer, but by no less than the floor in percent or the
    // minimum speed. So 10 becomes 10 * 1.2 = 12; at -0.9 the floor of 50 lifts a factor of 0.1 to
    // 0.5, giving 5; and a minimum of 1.5 gives 15. A loss is not scaled: -10 stays -10 despite
    // the 0.5.
    const Case cases[] = {
        {0.2, 50, 0.0, 10.0, 12.0},
        {-0.9, 50, 0.0, 10.0, 5.0},
        {0.0, 0, 1.5, 10.0, 15.0},
        {0.5, 50, 0.0, -10.0, -10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gaugeAddPer);
        props->values[HeroPropId::GaugeAddPer] = c.gaugeAddPer;
        props->values[HeroPropId::GaugeMinSpeed] = c.minSpeed;
        hero->gaugeFloor = c.floor;
        // Starting from the middle keeps the range's ends out of these cases.
        hero->mp(50.0);
        EXPECT_DOUBLE_EQ(hero->ChangeGauge(c.delta), c.added);
        EXPECT_DOUBLE_EQ(hero->mp(), 50.0 + c.added);
    }
    hero->mp(95.0);
    int filled = 0;
    hero->OnMpFilled.AddListener([&](HeroAI*) { ++filled; });
    // The last case's settings still hold, so the gain is 20 * 1.5 = 30. 95 + 30 is cut to 100,
    // and reaching the top is announced once.
    hero->ChangeGauge(20.0);
    EXPECT_EQ(hero->mp(), 100.0);
    EXPECT_EQ(filled, 1);
    int events = 0;
    // Added after the gauge was filled, so it hears only the locked call.
    hero->OnMpChange.AddListener([&](double) { ++events; });
    hero->isMpLocked = true;
    EXPECT_EQ(hero->ChangeGauge(-30.0), 0.0);
    EXPECT_EQ(hero->mp(), 100.0);
    EXPECT_EQ(events, 0) << "a locked gauge raises nothing";
}

TEST_F(HeroAITest, ACopysGaugeLandsOnItsOrigin) {
    HeroAI* copy = hero->MakeCopyTo(*Engine::GameObject::Create("copy"), false, false);
    EXPECT_EQ(copy->summonBy, hero);
    EXPECT_EQ(copy->heroProp, hero->heroProp);
    // The gain is passed on to the hero in summonBy; the copy's own gauge stays at zero.
    copy->ChangeGauge(10.0);
    EXPECT_EQ(hero->mp(), 10.0);
    EXPECT_EQ(copy->mp(), 0.0);
}

TEST_F(HeroAITest, ACopyTakesItsOriginsSideListsLordHpAndBuffs) {
    auto* ally = Engine::GameObject::Create("ally")->AddComponent<HeroAI>();
    auto* enemy = Engine::GameObject::Create("enemy")->AddComponent<HeroAI>();
    auto* lord = Engine::GameObject::Create("lord")->AddComponent<HeroAI>();
    hero->side = 1;
    // The hero is in its own list of allies. The copy takes the list as it is, so it finds its
    // origin there and not itself.
    hero->alliances = {hero, ally};
    hero->enemies = {enemy};
    hero->master = lord;
    hero->attackTarget(enemy);
    hero->hpMax = 800.0;
    // Less than the maximum, to show that a copy starts with its origin's current hp and not with
    // full hp.
    hero->hp = 300.0;
    hero->heroId = 7;
    hero->buffContainer = hero->GetGameObject()->AddComponent<BuffContainer>();
    HeroAI* copy = hero->MakeCopyTo(*Engine::GameObject::Create("copy"), false, false);
    EXPECT_EQ(copy->side, 1);
    EXPECT_EQ(copy->alliances, hero->alliances);
    EXPECT_EQ(copy->enemies, hero->enemies);
    EXPECT_EQ(copy->master, hero->master);
    EXPECT_EQ(copy->attackTarget(), enemy);
    EXPECT_EQ(copy->hpMax, 800.0);
    EXPECT_EQ(copy->hp, 300.0);
    EXPECT_EQ(copy->heroId, 7);
    EXPECT_EQ(copy->buffContainer, hero->buffContainer) << "the container is shared";
    EXPECT_EQ(copy->GetGameObject()->GetComponent<BuffContainer>(), nullptr);
    EXPECT_EQ(copy->searchType, SearchType::RADAR) << "a copy off the board searches by radar";
}

TEST_F(HeroAITest, AvoidanceWindowsCountBattleFrames) {
    clock->timeStamp = 100;
    hero->Avoid(0, 1.0f);
    // The window is stored as the clock stamp it ends at: one second from stamp 100 ends at 159.
    // CheckAvoid is false before that stamp and true from it on.
    EXPECT_EQ(hero->avoidance[0], 159);
    EXPECT_FALSE(hero->CheckAvoid(0));
    clock->Pause(); // the window is counted in frames, which stand still meanwhile
    stepper.Steps(100);
    clock->Resume();
    clock->timeStamp = 158;
    EXPECT_FALSE(hero->CheckAvoid(0));
    clock->timeStamp = 159;
    EXPECT_TRUE(hero->CheckAvoid(0));
    // An id of -1 is never held back, and below neither -1 nor 3 leaves an entry of its own.
    EXPECT_TRUE(hero->CheckAvoid(-1));
    hero->Avoid(-1, 5.0f);
    hero->Avoid(3, 5.0f);
    EXPECT_EQ(hero->avoidance.size(), 1u);
}

TEST_F(HeroAITest, EnergyGrowsWithBattleTimeAndNeverPassesItsMaximum) {
    props->values[HeroPropId::EngGrow] = 6.0;
    // Low enough for one step at the huge growth below to overshoot it, yet out of reach of the
    // first five steps.
    hero->energyMax = 1.0;
    stepper.Steps(5);
    EXPECT_NEAR(hero->energy(), 5 * 6.0 * BattleTime::defaultTime, 1e-6);
    clock->Pause();
    double before = hero->energy();
    stepper.Steps(5);
    EXPECT_EQ(hero->energy(), before) << "nothing grows while the clock stands";
    clock->Resume();
    props->values[HeroPropId::EngGrow] = 10000.0;
    stepper.Step();
    EXPECT_EQ(hero->energy(), 1.0);
    hero->AddEnerge(3.0);
    EXPECT_EQ(hero->energy(), 1.0);
}

// A hero whose meter fills and whose step has nothing else to count dozes: its meter reads,
// while it dozes and after each wake, what the additions step by step leave, to the bit.
TEST_F(HeroAITest, AFillingMeterDozesAndReadsAsItsStepsWouldLeaveIt) {
    props->values[HeroPropId::EngGrow] = 0.7;
    hero->energyMax = 2.0;
    hero->energy(0.1);
    // The expected value is built by the same repeated addition and cap as the hero's steps. A
    // single multiplication would round differently and fail the exact comparisons.
    double expected = 0.1;
    const double gain = 0.7 * static_cast<double>(BattleTime::defaultTime);
    const auto steps = [&](int count) {
        stepper.Steps(count);
        for (int i = 0; i < count; ++i) expected = std::min(expected + gain, 2.0);
    };
    // A few steps to let the hero fall asleep; they count towards the expected value like the
    // others.
    steps(3);
    ASSERT_TRUE(hero->Dozing());
    for (int count : {1, 7, 30}) {
        steps(count);
        EXPECT_EQ(hero->energy(), expected) << "read asleep after " << count << " more steps";
    }
    hero->enabled(false);
    // Stepped directly and not through the helper, because these steps must add nothing to the
    // expected value.
    stepper.Steps(20);
    EXPECT_EQ(hero->energy(), expected) << "a disabled hero counts no steps";
    hero->enabled(true);
    steps(5);
    clock->Pause();
    stepper.Steps(6);
    EXPECT_EQ(hero->energy(), expected) << "nothing grows while the clock stands";
    clock->Resume();
    steps(11);
    EXPECT_EQ(hero->energy(), expected) << "the clock's step counts again from its resume on";
    hero->AddEnerge(-0.25);
    expected = expected - 0.25;
    steps(9);
    EXPECT_EQ(hero->energy(), expected) << "a spent meter counts on from what it was spent to";
    // More than enough to fill the meter. The cap makes the result exactly 2.0, and a full meter
    // lets the hero doze again.
    steps(400);
    EXPECT_EQ(hero->energy(), 2.0);
    EXPECT_TRUE(hero->Dozing());
}

// A hero whose meter is full and whose step has nothing else to count sleeps; each change
// its step reads must bring the counting back, the shared attribute set's through a copy too.
TEST_F(HeroAITest, AHeroAtFullEnergyWakesForEverythingItsStepReads) {
    struct Case {
        const char* change;
        std::function<void(HeroAI&)> make;
        std::function<void(HeroAI&)> expect;
    };
    // Each change would go unseen if the hero slept on. Spent energy would stay at 0.5, and growth
    // of 6 - 10 = -4 would not drain the meter. The state would not reach lastState, and the
    // reward timer started by the first kill would not run down before the second.
    const Case cases[] = {
        {"energy spent", [](HeroAI& h) { h.AddEnerge(-0.5); },
         [](HeroAI& h) { EXPECT_EQ(h.energy(), 1.0) << "the meter filled again"; }},
        {"growth turned negative through a copy",
         [](HeroAI& h) {
             HeroAI* copy = h.MakeCopyTo(*Engine::GameObject::Create("copy"), false, false);
             copy->PlusProp(HeroPropId::EngGrow, -10.0);
         },
         [](HeroAI& h) { EXPECT_NEAR(h.energy(), 1.0 - 10 * 4.0 * BattleTime::defaultTime, 1e-9); }},
        {"a state to announce", [](HeroAI& h) { h.state(UnitState::COMBAT); },
         [](HeroAI& h) { EXPECT_EQ(h.lastState(), UnitState::COMBAT); }},
        {"a kill-reward timer started",
         [](HeroAI& h) {
             BattleUtility::LogicOnly = true; // no reward text
             h.isPvP = true;
             h.mpTimer = 0.05f;
             h.KillGetMp(nullptr);
         },
         [](HeroAI& h) {
             h.KillGetMp(nullptr);
             EXPECT_EQ(h.mp(), 60.0) << "the timer ran out, so the second kill is rewarded";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A set of its own for each case, because one case changes the growth and that must not
        // carry over to the next hero.
        auto own = std::make_shared<HeroPropValues>();
        own->values[HeroPropId::EngGrow] = 6.0;
        HeroAI* full = Engine::GameObject::Create("full")->AddComponent<HeroAI>();
        full->heroProp = own;
        full->energyMax = 1.0;
        full->energy(1.0);
        stepper.Steps(3);
        // Without this a hero that never slept would pass every case.
        ASSERT_TRUE(full->Dozing());
        c.make(*full);
        stepper.Steps(10);
        c.expect(*full);
    }
    // One of the cases switched this global on.
    BattleUtility::LogicOnly = false;
}

TEST_F(HeroAITest, AnUnforcedPauseLeavesOutTheCasterWhoseSkillPausesTheOthers) {
    struct Case {
        bool pauseOthers;
        bool casting;
        bool force;
        bool held;
    };
    // The fields are pauseOthers, casting, force and held. Only the first case leaves the hero
    // out; each of the others changes one of its three conditions, and that alone puts the hero
    // back on the list.
    for (const Case c : {Case{true, true, false, false}, Case{true, true, true, true},
                         Case{true, false, false, true}, Case{false, true, false, true}}) {
        hero->pauseOthersAI = c.pauseOthers;
        hero->isCastingSkill = c.casting;
        std::vector<BaseAI*> list;
        hero->GetPaused(list, c.force);
        EXPECT_EQ(list.size(), c.held ? 1u : 0u)
            << "pauseOthers " << c.pauseOthers << " casting " << c.casting << " force " << c.force;
    }
}

TEST_F(HeroAITest, TheAttackCoolDownFollowsTheAttackSpeed) {
    HeroData record;
    record.attackCdMax = 2.0f;
    hero->unitData = &record;
    props->values[HeroPropId::AtkSpeed] = 200.0;
    // The record's cool-down is scaled by 100 / speed: 2 * 100 / 200 = 1 s, and further down 2 *
    // 100 / 50 = 4 s.
    hero->ResetAttackCdMax();
    EXPECT_DOUBLE_EQ(hero->attackCdMax, 1.0);
    // Half of the 1 s is left, so after the change to 4 s half of that, 2 s, must be left.
    hero->attackCd(0.5);
    props->values[HeroPropId::AtkSpeed] = 50.0;
    hero->ResetAttackCdMax();
    EXPECT_DOUBLE_EQ(hero->attackCdMax, 4.0);
    EXPECT_DOUBLE_EQ(hero->attackCd(), 2.0) << "the running fraction is kept";
    Core::Testing::LogCapture log;
    // No cool-down can be derived from a speed of zero or less, so the last valid one stays and
    // each attempt is logged once.
    for (double speed : {0.0, -20.0}) {
        props->values[HeroPropId::AtkSpeed] = speed;
        hero->ResetAttackCdMax();
        EXPECT_DOUBLE_EQ(hero->attackCdMax, 4.0);
        EXPECT_TRUE(std::isfinite(hero->attackCd()));
    }
    EXPECT_EQ(log.Count("keeps the attack cool-down"), 2);
}

} // namespace
} // namespace Vek::Module::Battle
