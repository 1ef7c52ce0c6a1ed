// A troop's soldiers: they stand for equal shares of their hero's HP, fall and stand up
// again in a fixed order, and follow the hero's state, strikes, control states and a won
// battle through the presenter; nothing of it happens once the troop stops listening.

#include "../AiField.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/TroopSoldiers.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// Draws one character per soldier in formation order, 'X' standing and '.' fallen, so a whole
// formation can be compared as one string.
std::string StandingRow(const TroopSoldiers& troop) {
    std::string row;
    for (bool standing : troop.Standing()) row += standing ? 'X' : '.';
    return row;
}

class TroopSoldiersTest : public ::testing::Test {
protected:
    TroopSoldiersTest() {
        // The presenter goes in before the troop is driven, so the calls of the set-up are logged
        // too; one SoldierFigures call among them is checked later.
        BattlePresenter::Use(presenter);
        enemy = field.Add({"E", 1, 5, 5});
        hero = static_cast<HeroUnit*>(field.Add({"H", 0, 1, 1}));
        troop = Engine::GameObject::Create("Troop_H")->AddComponent<TroopSoldiers>();
        troop->Drive(*hero, &soldier, 5);
    }
    ~TroopSoldiersTest() override { BattlePresenter::Use(nullptr); }
    // The soldier orders logged since the last call.
    std::vector<std::string> Orders() {
        std::vector<std::string> orders;
        // A logged order reads "Soldiers ", a token, then the order. The search for the next space
        // starts at 9, the length of "Soldiers ", so "Soldiers 3 Die 0 hidden" comes back as "Die
        // 0 hidden".
        for (std::size_t i = seen_; i < presenter->calls.size(); ++i)
            if (presenter->calls[i].rfind("Soldiers ", 0) == 0)
                orders.push_back(presenter->calls[i].substr(presenter->calls[i].find(' ', 9) + 1));
        // Moves past the other calls as well, so an Orders() call whose result is dropped serves
        // as a reset before the part a test checks.
        seen_ = presenter->calls.size();
        return orders;
    }
    std::string Id(const UnitAI* unit) const { return std::to_string(unit->uniqueId); }

    // Declared before the field, so it is built first and destroyed after it.
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    AiField field;
    SoldierData soldier;
    UnitAI* enemy = nullptr;
    HeroUnit* hero = nullptr;
    TroopSoldiers* troop = nullptr;

private:
    std::size_t seen_ = 0;
};

TEST(TroopSoldiersShareTest, StandingSoldiersAreTheHpShareRoundedUp) {
    struct Case {
        double hp, hpMax;
        int count, standing;
    };
    // 55 of 100 HP with five soldiers is 2.75, so 3 stand; 61 gives 3.05, so 4. The smallest rest
    // of HP keeps one soldier up. HP at or below zero, a maximum at or below zero and an empty
    // troop give 0, and HP over the maximum gives no more than the count.
    const Case cases[] = {
        {100.0, 100.0, 5, 5}, {55.0, 100.0, 5, 3}, {61.0, 100.0, 5, 4}, {0.5, 100.0, 5, 1},
        {0.0, 100.0, 5, 0},   {-3.0, 100.0, 5, 0}, {50.0, 0.0, 5, 0},   {50.0, -1.0, 5, 0},
        {150.0, 100.0, 5, 5}, {40.0, 100.0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TroopSoldiers::StandingFor(c.hp, c.hpMax, c.count), c.standing)
            << c.hp << "/" << c.hpMax << " of " << c.count;
}

TEST_F(TroopSoldiersTest, SoldiersFallAndStandUpWithTheHeroHpInAFixedOrder) {
    EXPECT_EQ(presenter->Count("SoldierFigures"), 1);
    // An untouched soldier falls before one that stood up again, the first in formation
    // order on a tie; the first fallen stands up first.
    struct Step {
        double hp;
        const char* standing;
        std::vector<std::string> orders;
    };
    // The steps build on each other, since the order depends on who fell before. At 30 HP two may
    // stand: soldier 0 has already stood up again, so the untouched 2 and 3 fall. At 29 the share
    // is 1.45, still two, and nothing is ordered. At 10 only soldier 4 is untouched and falls
    // first, then 0, 1 and 2 in formation order.
    const Step steps[] = {
        {55.0, "..XXX", {"Die 0 hidden", "Die 1 hidden"}},
        {61.0, "X.XXX", {"Revive 0"}},
        {30.0, "X...X", {"Die 2 hidden", "Die 3 hidden"}},
        {29.0, "X...X", {}},
        {100.0, "XXXXX", {"Revive 1", "Revive 2", "Revive 3"}},
        {10.0, "...X.", {"Die 4 hidden", "Die 0 hidden", "Die 1 hidden", "Die 2 hidden"}},
    };
    Orders();
    for (const Step& step : steps) {
        hero->SetHp(step.hp);
        EXPECT_EQ(StandingRow(*troop), step.standing) << "at " << step.hp;
        EXPECT_EQ(Orders(), step.orders) << "at " << step.hp;
    }
}

// 45 of 100 HP over four soldiers is 1.8, so two stand as soon as the troop is driven, and the
// first two in formation order are the ones missing.
TEST_F(TroopSoldiersTest, AWoundedHeroStartsWithItsShareStanding) {
    HeroUnit* wounded = static_cast<HeroUnit*>(field.Add({"W", 0, 2, 2, 45.0}));
    auto* other = Engine::GameObject::Create("Troop_W")->AddComponent<TroopSoldiers>();
    other->Drive(*wounded, &soldier, 4);
    EXPECT_EQ(StandingRow(*other), "..XX");
}

TEST_F(TroopSoldiersTest, SoldiersFollowTheHeroStateAndFightItsTarget) {
    hero->attackTarget(enemy);
    struct Step {
        UnitState state;
        std::vector<std::string> orders;
    };
    // A -1 where a soldier's index would be addresses the whole troop. The fight order also
    // carries the target's id, which is why the hero is given an attack target first.
    const Step steps[] = {
        {UnitState::SEARCH, {"Follow -1"}},
        {UnitState::COMBAT, {"Fight -1 " + Id(enemy)}},
        {UnitState::IDLE, {}},
        {UnitState::MOVETO, {"Follow -1"}},
        {UnitState::CONTROLLED, {}},
        {UnitState::CHASE, {"Follow -1"}},
    };
    Orders();
    for (const Step& step : steps) {
        hero->state(step.state);
        field.stepper.Step();
        std::vector<std::string> orders = Orders();
        // The hero's own behaviours may change its state again in its step; only the
        // announcement of the set state counts here.
        if (orders.size() > step.orders.size()) orders.resize(step.orders.size());
        EXPECT_EQ(orders, step.orders) << static_cast<int>(step.state);
    }
}

// Losing the HP already fells the five soldiers one by one, each with its own order, so the death
// that follows finds nobody standing and must not add a "Die -1".
TEST_F(TroopSoldiersTest, AHeroDyingOfItsHpLeavesNoSoldierToThrowBack) {
    hero->SetHp(0.0);
    hero->state(UnitState::DIE);
    field.stepper.Step();
    const std::vector<std::string> orders = Orders();
    EXPECT_EQ(std::count(orders.begin(), orders.end(), "Die -1"), 0);
    EXPECT_EQ(std::count_if(orders.begin(), orders.end(),
                            [](const std::string& order) { return order.rfind("Die ", 0) == 0; }),
              5);
    EXPECT_EQ(StandingRow(*troop), ".....");
}

TEST_F(TroopSoldiersTest, AHeroDyingWithoutAnHpChangeThrowsItsStandingSoldiersBack) {
    // 70 HP is a share of 3.5, so four still stand. The order for the one that fell is read away,
    // which leaves the death as the only source of the orders below.
    hero->SetHp(70.0);
    Orders();
    hero->state(UnitState::DIE);
    field.stepper.Step();
    const std::vector<std::string> orders = Orders();
    EXPECT_EQ(std::count(orders.begin(), orders.end(), "Die -1"), 1);
    EXPECT_EQ(StandingRow(*troop), ".....");
}

TEST_F(TroopSoldiersTest, StrikesControlStatesJumpsAndAWonBattleReachTheSoldiers) {
    Orders();
    troop->PlaceAtCells();
    hero->OnAttack.Dispatch(hero);
    hero->effectState.SetState(StateEffectType::Freezed, enemy);
    hero->effectState.UnSetState(0, StateEffectType::Freezed, enemy);
    // A lost battle gives no order: six calls are made here, but five orders are expected.
    hero->NotifyBattleEnd(false);
    hero->NotifyBattleEnd(true);
    const std::string freezed = std::to_string(static_cast<int>(StateEffectType::Freezed));
    EXPECT_EQ(Orders(), (std::vector<std::string>{"Place -1", "Attack -1", "StateOn -1 " + freezed,
                                                  "StateOff -1 " + freezed, "Win -1"}));
    // A dead hero's soldiers do not cheer.
    hero->state(UnitState::DIE);
    hero->NotifyBattleEnd(true);
    EXPECT_TRUE(Orders().empty());
}

TEST_F(TroopSoldiersTest, ATroopThatStoppedListeningTellsNothing) {
    troop->DisableDelegate();
    Orders();
    // A listening troop would drop to one soldier at 20 of 100 HP; here all five must still stand
    // at the end.
    hero->SetHp(20.0);
    hero->OnAttack.Dispatch(hero);
    hero->state(UnitState::COMBAT);
    field.stepper.Step();
    EXPECT_TRUE(Orders().empty());
    EXPECT_EQ(StandingRow(*troop), "XXXXX");
}

} // namespace
} // namespace Vek::Module::Battle
