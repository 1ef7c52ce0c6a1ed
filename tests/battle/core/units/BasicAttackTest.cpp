/*
 * Drives a hero's basic attack step by step against a single enemy and checks when the strike
 * lands, what it costs the enemy and when the next may start. The fixture gives the hero a skill
 * with a wind-up and no hold, 30 damage and a cool-down, and the enemy 50 HP. Tests call Attack,
 * advance the stepper and read the enemy. Setting the cool-down to 0 lets a test strike again
 * without waiting.
 */
#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

class BasicAttackTest : public ::testing::Test, protected Testing::ClockField {
protected:
    BasicAttackTest() {
        attack.tAtkPre = 0.1f; // 6 steps
        attack.tAtkHold = 0.0f;
        attack.tAtkPost = 0.1f;
        record.attackData = &attack;
        record.mpAtk = 10.0f;
        hero = Engine::GameObject::Create("hero")->AddComponent<HeroAI>();
        hero->unitData = &record;
        hero->damage = 30.0;
        hero->attackCdMax = 1.0;
        enemy = Engine::GameObject::Create("enemy")->AddComponent<HeroAI>();
        enemy->hp = enemy->hpMax = 50.0;
    }

    Testing::TestStepper stepper;
    SkillData attack;
    HeroData record;
    HeroAI* hero = nullptr;
    HeroAI* enemy = nullptr;
};

TEST_F(BasicAttackTest, AStrikeLandsAfterTheWindUpAndTheCoolDownHoldsTheNext) {
    ASSERT_TRUE(hero->Attack(enemy));
    EXPECT_EQ(hero->mp(), 10.0) << "the record's gain per attack";
    EXPECT_FALSE(hero->Attack(enemy)) << "the cool-down runs";
    stepper.Steps(6);
    EXPECT_EQ(enemy->hp, 50.0) << "still winding up";
    stepper.Steps(3);
    // The strike takes 30 of the 50 HP. The remaining 20 is less than one more strike, so the
    // second is fatal.
    EXPECT_EQ(enemy->hp, 20.0);
    stepper.Steps(10);
    EXPECT_EQ(hero->attackAIBase->state(), SkillState::COMPLETE);
    hero->attackCd(0.0);
    ASSERT_TRUE(hero->Attack(enemy));
    stepper.Steps(10);
    EXPECT_EQ(enemy->state(), UnitState::DIE) << "the second strike kills";
}

TEST_F(BasicAttackTest, ACertainDodgeMissesEveryStrikeAndStillRolls) {
    enemy->dodge = 1.0; // a roll is always below 1, so this target is never hit
    for (int i = 0; i < 5; ++i) {
        hero->attackCd(0.0);
        ASSERT_TRUE(hero->Attack(enemy));
        stepper.Steps(20);
    }
    EXPECT_EQ(enemy->hp, 50.0);
    BattleRandom fresh(1);
    for (int i = 0; i < 5; ++i) fresh.NextDouble();
    // Equal states mean equally many draws, so a miss that skipped its roll would show here.
    EXPECT_EQ(clock->BattleRandom->State(), fresh.State()) << "one roll per strike";
}

} // namespace
} // namespace Vek::Module::Battle
