// The unit's intake: floors, heals and their overflow, statistics, events, death and the
// kill reward.

#include "../AiField.h"

#include "battle/ai/effects/DamageEffect.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Behavior.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/HitVO.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// Feeds hits, heals and kills to a unit and checks the health, gauge, events and statistics that
// follow. Two static hooks on UnitAI copy each recorded figure into this struct, and the fixture
// removes them at its end because they hold its address. Tests take one of two paths: Hit builds a
// strike with a ready figure that goes straight to Damage, while Strike runs a record through
// DamageEffect, so attributes and defences shape the figure first.
struct Recorded {
    std::vector<std::int64_t> hits;
    std::vector<std::int64_t> heals;
};

class IntakeTest : public ::testing::Test {
protected:
    IntakeTest() {
        dealer = field.Add({"A1", 0, 1, 3})->AsHero();
        victim = field.Add({"E1", 1, 2, 3, 1000, 1000})->AsHero();
        UnitAI::recordHit = [this](const HitVO&, std::int64_t v) { recorded.hits.push_back(v); };
        UnitAI::recordValue = [this](const UnitAI*, int type, std::int64_t v) {
            // Other types of value pass through this hook too; type 1 is the heals.
            if (type == 1) recorded.heals.push_back(v);
        };
    }
    ~IntakeTest() override {
        UnitAI::recordHit = nullptr;
        UnitAI::recordValue = nullptr;
    }
    // The dealer strikes the victim with `record`, as a cast's damage effect does.
    HitVO Strike(const DamageData& record) {
        HitVO hit;
        hit.caster = dealer;
        hit.owner = dealer;
        hit.mainTarget = victim;
        DamageParam param;
        param.caster = dealer;
        param.target = victim;
        // The effect writes its outcome into this local hit, so the caller gets a copy that
        // carries the result as well as the damage done.
        param.hitVO = &hit;
        DamageEffect(record).Start(param);
        return hit;
    }
    HitVO Hit(double value, DamageKind type = DamageKind::ATTACK) {
        HitVO hit;
        hit.caster = dealer;
        hit.damageVO.damageType = type;
        hit.damageVO.value = value;
        return hit;
    }

    AiField field;
    HeroAI* dealer = nullptr;
    HeroAI* victim = nullptr;
    Recorded recorded;
};

TEST_F(IntakeTest, AFloorHoldsTheHpAndTheExcessIsAnswered) {
    struct Case {
        double floor, hp, damage, hpAfter, answer;
        std::int64_t recorded;
        bool dies;
    };
    // What Damage returns is the part that could not be taken. With 800 HP and a floor of 500, a
    // hit of 1000 takes 300 and returns 700; with a floor of 0 it takes 800, returns 200 and
    // kills.
    const Case cases[] = {
        {500.0, 800.0, 1000.0, 500.0, 700.0, 300, false},
        {0.0, 800.0, 1000.0, 0.0, 200.0, 800, true},
        {0.0, 800.0, 300.0, 500.0, 0.0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        recorded = {};
        // The second case kills the victim, so its state has to be set back to living before the
        // third can hurt it.
        victim->state(UnitState::COMBAT);
        victim->hpMin = c.floor;
        victim->hp = c.hp;
        HitVO hit = Hit(c.damage);
        EXPECT_EQ(victim->Damage(hit), c.answer);
        EXPECT_EQ(victim->hp, c.hpAfter);
        EXPECT_EQ(recorded.hits, std::vector<std::int64_t>{c.recorded});
        EXPECT_EQ(victim->IsAlive(), !c.dies);
    }
}

TEST_F(IntakeTest, AHealAboveTheMaximumAnswersItsOverflowAndRecordsWhatFitted) {
    victim->hp = 900.0;
    // From 900 of 1000 HP only 100 of the 300 fit, so 200 come back and 100 are recorded. The
    // second heal fits nothing, yet still leaves a record of 0.
    HitVO heal = Hit(300.0, DamageKind::HEAL);
    EXPECT_EQ(victim->Damage(heal), 200.0);
    EXPECT_EQ(victim->hp, 1000.0);
    HitVO again = Hit(50.0, DamageKind::HEAL);
    EXPECT_EQ(victim->Damage(again), 50.0) << "at full HP the whole heal overflows";
    EXPECT_EQ(recorded.heals, (std::vector<std::int64_t>{100, 0}));
    EXPECT_EQ(victim->damageCount, 0) << "heals are not hits";
}

TEST_F(IntakeTest, EventsComeInOrderAndADeadUnitTakesNothing) {
    std::vector<std::string> order;
    victim->OnDamageFactor.AddListener([&](HitVO*) { order.push_back("factor"); });
    victim->BeforeDamage.AddListener([&](HitVO*) { order.push_back("before"); });
    victim->BeforUnyielding.AddListener([&](HitVO*) { order.push_back("unyielding"); });
    victim->OnDamage.AddListener([&](const HitVO*) { order.push_back("damage"); });
    victim->AfterDamage.AddListener([&](const HitVO*) { order.push_back("after"); });
    victim->BeforeDie.AddListener([&](HitVO*) { order.push_back("beforeDie"); });
    victim->OnDie.AddListener([&](UnitAI*) { order.push_back("die"); });
    HitVO hit = Hit(2000.0);
    victim->Damage(hit);
    EXPECT_EQ(order, (std::vector<std::string>{"factor", "before", "unyielding", "damage", "after",
                                               "beforeDie", "die"}));
    // The unit is dead by now. The first three events still fire for the late hit before it is
    // turned away with 0, so their handlers must cope with a dead unit.
    order.clear();
    HitVO late = Hit(10.0);
    EXPECT_EQ(victim->Damage(late), 0.0);
    EXPECT_EQ(order, (std::vector<std::string>{"factor", "before", "unyielding"})) << "the hooks still run";
}

TEST_F(IntakeTest, AKillGivesTheRoot30GaugeOnceWithinThePvPTimerAndNeverToARelief) {
    struct Case {
        bool pvp, relief;
        double afterTwoKills;
    };
    // No time passes between the two kills. Outside PvP both pay 30, which makes 60; in PvP the
    // running timer blocks the second; a relief gets nothing from either.
    for (const Case& c : {Case{false, false, 60.0}, Case{true, false, 30.0}, Case{false, true, 0.0}}) {
        SCOPED_TRACE(c.pvp);
        // Gauge and timer are reset for each case, as the dealer is shared and an earlier case
        // would otherwise count towards the next.
        dealer->mp(0.0);
        dealer->getMpTimer = 0.0f;
        dealer->mpTimer = 5.0f;
        dealer->isPvP = c.pvp;
        dealer->isRelief = c.relief;
        dealer->KillEnemey(victim);
        dealer->KillEnemey(victim);
        EXPECT_EQ(dealer->mp(), c.afterTwoKills);
    }
}

TEST_F(IntakeTest, GaugeFromDamageIsAShareOfTheMaximumAndNoneWithoutOne) {
    victim->mp(0.0);
    // A hit of 100 is a tenth of the 1000 maximum and yields a gauge of 5.
    HitVO hit = Hit(100.0);
    victim->Damage(hit);
    EXPECT_FLOAT_EQ(static_cast<float>(victim->mp()), 5.0f);
    // With a maximum of 0 the share would be a division by zero. The gauge has to stay at 5, and a
    // NaN would fail this check because it equals nothing.
    victim->hpMax = 0.0;
    victim->hp = 100.0;
    HitVO more = Hit(10.0);
    victim->Damage(more);
    EXPECT_FLOAT_EQ(static_cast<float>(victim->mp()), 5.0f) << "no NaN, no gauge";
}

} // namespace
} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {
namespace {

TEST_F(IntakeTest, ADyingUnitsCastEndsAsANormalEndAndItsAttackStops) {
    SkillData record;
    // The long preparation keeps the cast running when the deadly hit lands; a cast already
    // finished would prove nothing.
    record.tAtkPre = 5.0f;
    victim->mp(victim->mpMax);
    victim->state(UnitState::COMBAT);
    victim->isPvP = true; // a broken cast would give the gauge back
    SkillAI* cast = victim->CastSkill(&record, false, 0, false, false, nullptr);
    ASSERT_NE(cast, nullptr);
    ASSERT_TRUE(cast->IsRunning());
    victim->attackAI = victim->GetGameObject()->AddComponent<SkillAI>();
    // The basic attack is put in the middle of its preparation by hand. Death sends it back to
    // IDLE, while the cast ends as COMPLETE, and neither raises the break event.
    victim->attackAI->state(SkillState::PRE);
    int refunds = 0;
    victim->OnBreakAction.AddListener([&refunds](UnitAI*) { ++refunds; });
    HitVO hit = Hit(2000.0);
    victim->Damage(hit);
    EXPECT_EQ(victim->state(), UnitState::DIE);
    EXPECT_EQ(cast->state(), SkillState::COMPLETE);
    EXPECT_FALSE(cast->broken);
    EXPECT_FALSE(victim->isCastingSkill);
    EXPECT_EQ(refunds, 0);
    EXPECT_EQ(victim->attackAI->state(), SkillState::IDLE);
}

// The death is heard before the dying begins: the unit is not yet dying and still does what
// it did when its death handlers run; then the dying behaviour takes it.
TEST_F(IntakeTest, ADeathIsHeardBeforeTheDyingBegins) {
    // Gives the unit a known behaviour, so the handler can tell that it was still running when the
    // death was announced.
    victim->Idle();
    // Both start at values that would fail the checks, so a handler that is not called cannot pass
    // unnoticed.
    bool dyingWhenHeard = true;
    int kindWhenHeard = -1;
    victim->OnDie.AddListener([&](UnitAI* unit) {
        dyingWhenHeard = unit->isDying;
        kindWhenHeard = static_cast<int>(unit->behaviorMaster->Current(BehaviorLayer::General)->kind());
    });
    HitVO hit = Hit(2000.0);
    victim->Damage(hit);
    EXPECT_FALSE(dyingWhenHeard);
    EXPECT_EQ(kindWhenHeard, static_cast<int>(BehaviorKind::Idle));
    EXPECT_EQ(victim->behaviorMaster->Current(BehaviorLayer::General)->kind(), BehaviorKind::Die);
    EXPECT_TRUE(victim->isDying);
}

// A damage record's attribute additions hold for its own strike only: the figure is the
// stronger one, and the dealer's attributes are as before afterwards.
TEST_F(IntakeTest, ARecordsAttributeAdditionsHoldForItsOwnStrikeOnly) {
    dealer->heroProp->Plus(8, 100.0);  // Atk
    dealer->heroProp->Plus(17, 100.0); // Accuracy: never dodged
    std::vector<double> taken;
    // The first pass adds nothing and sets the baseline. The second lifts the Atk from 101 to 501
    // for one strike, and the check after each pass shows that it is back at 101.
    for (float added : {0.0f, 400.0f}) {
        SCOPED_TRACE(added);
        DamageData record;
        record.ignoreParry = true;
        if (added != 0.0f) {
            PropOff atk;
            atk.id = 8;
            atk.value = added;
            record.propadd = {atk};
        }
        // Health is not refilled between the passes, so each loss is measured from the value just
        // before its strike.
        const double before = victim->hp;
        Strike(record);
        taken.push_back(before - victim->hp);
        EXPECT_EQ(dealer->heroProp->Full(8), 101.0);
    }
    ASSERT_EQ(taken.size(), 2u);
    // With no factor the figure is the formula's floor, a tenth of the Atk.
    EXPECT_NEAR(taken[0], 10.1, 1e-5);
    EXPECT_NEAR(taken[1], 50.1, 1e-5) << "an Atk of 501 for the strike";
}

// The dealer's hero type chooses the defence its strike meets: physical for a Physic hero,
// magic for the others.
TEST_F(IntakeTest, TheDealersHeroTypeChoosesTheDefenceItsStrikeMeets) {
    dealer->heroProp->Plus(8, 100.0);  // Atk 101
    dealer->heroProp->Plus(17, 100.0); // Accuracy: never dodged
    victim->heroProp->Plus(14, 80.0);  // MagDef; PhyDef stays 0
    DamageData record;
    record.ignoreParry = true;
    record.factor = 1.0f;
    // The defence is subtracted from an Atk of 101 at factor 1. A Physic dealer meets 0 and deals
    // 101; a Magic one meets 80 and deals 21, still above the floor of 10.1.
    for (const auto& [type, taken] : {std::pair{HeroType::Physic, 101.0}, std::pair{HeroType::Magic, 21.0}}) {
        SCOPED_TRACE(static_cast<int>(type));
        dealer->heroType = type;
        // Refilled each time, because the loss is measured from a full 1000.
        victim->SetHp(1000.0, 1000.0);
        const HitVO hit = Strike(record);
        EXPECT_NEAR(1000.0 - victim->hp, taken, 1e-5);
        EXPECT_EQ(hit.damageVO.heroType, type);
    }
}

} // namespace
} // namespace Vek::Module::Battle
