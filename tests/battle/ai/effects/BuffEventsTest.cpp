// The unit events buffs hear besides strikes and phases: the battle's first completed
// main cast, the first cool-down of a battle's combat, and an activation by mask.

#include "BuffField.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/SkillAI.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

// Each test lays a one-record buff from the caster on the unit, makes the unit's own code raise an
// event, and reads hpMax back. The base is 1000 and a play adds 10, so 1010 means exactly one play
// and 1020 would mean two.
class BuffEventsTest : public ::testing::Test {
protected:
    BuffEventsTest() {
        caster = field.Carrier({"A1", 0, 1, 3, 1000, 1000});
        unit = field.Carrier({"E1", 1, 2, 3, 1000, 1000});
    }
    // A permanent buff on the unit whose one record grows its HP by 10 on `occasion`.
    PropertyEffectData& Growth(EffectOccasion occasion, int uid) {
        PropertyEffectData& grow = growth.emplace_back();
        grow.propertyId = EffectPropertyId::HpAdd;
        grow.value = 10.0f;
        grow.occasion = occasion;
        BuffData& record = field.Record(uid);
        record.effects = {&grow};
        BuffField::Lay(record, caster, unit);
        // Handed back by reference so that a test can still set a trigger after the laying; the
        // buff's record holds a pointer to this one, so the change is seen when it plays.
        return grow;
    }
    BuffField field;
    // A deque, because growing it at the end leaves earlier elements in place while buff records
    // point at them.
    std::deque<PropertyEffectData> growth;
    HeroAI* caster = nullptr;
    HeroAI* unit = nullptr;
};

TEST_F(BuffEventsTest, OnlyTheBattlesFirstMainCastPlaysItsRecordsWhenItCompletes) {
    Growth(EffectOccasion::SkillCastFirst, 80);
    auto* first = unit->GetGameObject()->AddComponent<SkillAI>();
    // Counting only arms the play: the records wait for this skill's OnComplete.
    unit->CountMainCast(*first);
    EXPECT_EQ(unit->hpMax, 1000.0) << "nothing before the cast completes";
    first->OnComplete.Dispatch(first);
    EXPECT_EQ(unit->hpMax, 1010.0);
    first->OnComplete.Dispatch(first);
    auto* second = unit->GetGameObject()->AddComponent<SkillAI>();
    unit->CountMainCast(*second);
    second->OnComplete.Dispatch(second);
    EXPECT_EQ(unit->hpMax, 1010.0) << "a completion heard twice and a second cast play nothing";
}

TEST_F(BuffEventsTest, TheFirstCombatOfABattleTellsTheBuffsOnce) {
    Growth(EffectOccasion::EachBattleFirstAttack, 81);
    unit->Combat();
    EXPECT_EQ(unit->hpMax, 1000.0) << "no battle cool-down set, no first attack";
    unit->Idle();
    unit->attackCdInit = 0.5;
    unit->Combat();
    // The first attack uses up the 0.5, so the next Combat finds zero again, as the very first
    // call did, and plays nothing.
    EXPECT_EQ(unit->attackCdInit, 0.0);
    EXPECT_EQ(unit->hpMax, 1010.0);
    unit->Idle();
    unit->Combat();
    EXPECT_EQ(unit->hpMax, 1010.0) << "a later combat of the same battle is no first attack";
}

TEST_F(BuffEventsTest, AnActivationWakesTheRecordsWhoseMaskItShares) {
    ActivateTriggerData shares;
    shares.condition = TriggerCondition::ActiveMask;
    shares.actvMask = 6;
    ActivateTriggerData apart;
    apart.condition = TriggerCondition::ActiveMask;
    apart.actvMask = 8;
    Growth(EffectOccasion::Arouse, 82).trigger = &shares;
    Growth(EffectOccasion::Arouse, 83).trigger = &apart;
    ActivateData activate;
    activate.actvMask = 2;
    HitVO hit;
    hit.caster = caster;
    hit.mainTarget = unit;
    // The activation's mask 2 is tested against each trigger's: 2 & 6 is 2, so that record plays,
    // while 2 & 8 is 0 and that one stays silent.
    EffectUtils::PlayEffect(EffectOccasion::Hit, activate, hit);
    EXPECT_EQ(unit->hpMax, 1010.0) << "only the record sharing bit 2 plays";
}

} // namespace
} // namespace Vek::Module::Battle
