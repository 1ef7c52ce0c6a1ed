// The damage formula: the worked example to its last digit, the hit chance's bounds, the
// bonus bounds, the division among targets, and which draws a figure takes in which order.

#include "battle/ai/effects/DamageCalculator.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/HeroProps.h"
#include "battle/core/world/BattleRandom.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

// Runs DamageCalculator::CalculateDamage on property slots set by hand and checks the figure it
// writes. One DamageVO is both input (type, range, ignore flags) and output (value, isCritical,
// isDodge, isDamaged), so a test that calculates again calls Reset first. The draws come from the
// clock's generator, whose state is compared with a reference. The bonus bounds are a replaceable
// static function: the constructor installs fixed ones and the destructor puts the reading
// function back, so they do not leak into other tests.
class DamageFormulaTest : public ::testing::Test {
protected:
    DamageFormulaTest() {
        clock = Engine::GameObject::Create("clock")->AddComponent<BattleTime>();
        // The seed goes in before ResetTimeStamp, which restarts the generator from it; the
        // expected draw states rest on this.
        clock->Seed(3);
        clock->ResetTimeStamp();
        BattleUtility::battleTime = clock;
        DamageCalculator::bounds = [] { return DamageCalculator::Bounds{0.5, 2.0}; };
        figure.ignoreParry = true;
    }
    ~DamageFormulaTest() override {
        DamageCalculator::bounds = &DamageCalculator::ReadBounds;
        BattleUtility::battleTime = nullptr;
    }
    std::uint64_t Draws() const { return clock->BattleRandom->State(); }
    double Calc(float factor, int targets = 1) {
        DamageCalculator::CalculateDamage(figure, data, caster, receiver, factor, targets);
        return figure.value;
    }

    Engine::Scene scene;
    BattleTime* clock = nullptr;
    HeroPropValues caster, receiver;
    DamageData data;
    DamageVO figure;
};

TEST_F(DamageFormulaTest, TheWorkedExampleToItsLastDigit) {
    caster.values[8] = 1000.0;   // Atk
    caster.values[65] = 0.25;    // IgnoreDef
    receiver.values[11] = 400.0; // PhyDef
    caster.values[17] = 100.0;   // Accuracy: never dodged
    // (1000 - 400 * (1 - 0.25)) * 1.5 = 1050: a quarter of the defence is ignored before the rest
    // is subtracted.
    EXPECT_EQ(Calc(1.5f), 1050.0);
    figure.Reset();
    figure.attackType = AttackType::Skill;
    caster.values[60] = 1.2; // SkillDmgMul
    EXPECT_DOUBLE_EQ(Calc(1.5f), 1260.0);
    EXPECT_FALSE(figure.isCritical);
    figure.Reset();
    caster.values[69] = 2.0;    // criticalRate: always critical
    caster.values[46] = 0.2;    // CriDmgIncPer
    receiver.values[48] = 0.05; // CriDmgDecPer
    EXPECT_TRUE((Calc(1.5f), figure.isCritical));
    // 1890 is the skill figure 1260 times 1.5, made up of 1.35 + 0.2 - 0.05. Reset left the attack
    // type at Skill, so the 1.2 still counts; the trailing digits come from 1.35 being held as a
    // float.
    EXPECT_EQ(figure.value, 1890.000030040741);
}

TEST_F(DamageFormulaTest, TheFloorIsATenthOfTheAttackAndAnAllTargetRecordSharesIt) {
    caster.values[8] = 100.0;
    caster.values[17] = 100.0;
    receiver.values[11] = 1e9;
    // The float 0.1f widens to slightly more than 0.1, an error too large for EXPECT_DOUBLE_EQ
    // against a plain 10.
    EXPECT_DOUBLE_EQ(Calc(1.0f), 100.0 * static_cast<double>(0.1f));
    figure.Reset();
    figure.damageRange = DamageRange::AllTarget;
    receiver.values[11] = 0.0;
    // With no defence the full 100 is left, and five targets share it: 100 / 5 = 20.
    EXPECT_DOUBLE_EQ(Calc(1.0f, 5), 20.0);
}

TEST_F(DamageFormulaTest, TheBonusMultiplierKeepsToItsBoundsAndAMissingBoundIsOpen) {
    caster.values[8] = 100.0;
    caster.values[17] = 100.0;
    caster.values[34] = 5.0; // DmgIncPer: multiplier 6
    EXPECT_DOUBLE_EQ(Calc(1.0f), 200.0) << "upper bound 2";
    DamageCalculator::bounds = [] { return DamageCalculator::Bounds{0.5, std::nullopt}; };
    figure.Reset();
    EXPECT_DOUBLE_EQ(Calc(1.0f), 600.0) << "no upper bound";
}

// Draws per figure: dodge (unless ignored), critical for types 0 to 2, parry for ATTACK.
TEST_F(DamageFormulaTest, EachFigureDrawsInItsOrderAndOnlyWhereTheFormulaSays) {
    struct Case {
        DamageKind type;
        bool ignoreDodge, ignoreParry;
        int draws;
    };
    const Case cases[] = {
        {DamageKind::ATTACK, false, false, 3}, {DamageKind::ATTACK, true, false, 2},
        {DamageKind::ATTACK, false, true, 2},  {DamageKind::POISON, false, false, 2},
        {DamageKind::FIRE, true, false, 1},    {DamageKind::HOLY, false, false, 1},
        {DamageKind::SKILL, true, false, 0},
    };
    // This accuracy rules out a dodge, yet the dodge draw is still taken, as the row with three
    // draws shows.
    caster.values[17] = 100.0;
    caster.values[8] = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clock->ResetTimeStamp();
        BattleRandom reference(3);
        for (int i = 0; i < c.draws; ++i) reference.NextDouble();
        figure.Reset();
        figure.damageType = c.type;
        figure.ignoreDodge = c.ignoreDodge;
        figure.ignoreParry = c.ignoreParry;
        Calc(1.0f);
        EXPECT_EQ(Draws(), reference.State());
        EXPECT_TRUE(figure.isDamaged);
    }
}

TEST_F(DamageFormulaTest, AHugeDodgeRateLeavesATenthOfAChanceAndADodgedFigureStaysZero) {
    caster.values[8] = 10.0;
    receiver.values[67] = 5.0; // dodgeRate: the chance falls to its floor of 0.1
    int dodged = 0;
    for (int i = 0; i < 200; ++i) {
        figure.Reset();
        Calc(1.0f);
        if (figure.isDodge) {
            ++dodged;
            EXPECT_EQ(figure.value, 0.0);
        }
    }
    // A hit chance of 0.1 makes about 180 dodges in 200 figures likely; the limits leave room for
    // the spread.
    EXPECT_GT(dodged, 160);
    EXPECT_LT(dodged, 200) << "a tenth still hits";
}

} // namespace
} // namespace Vek::Module::Battle
