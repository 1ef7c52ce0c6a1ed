// The effects buffs carry: shields and heals, factors and hurt exceptions, property
// changes with their immunities and removal, revival checks, refused states, soul chains
// and unyielding floors.

#include "BuffField.h"

#include "battle/ai/effects/CoreEffects.h"
#include "battle/ai/effects/DamageEffect.h"
#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/effects/HealEffects.h"
#include "battle/ai/effects/ModifierEffects.h"
#include "battle/ai/effects/StandingEffects.h"
#include "battle/ai/effects/StateEffects.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleUtility.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "player/props/PropConfig.h"
#include "proto/PropConfig.h"
#include "tests/core/LogCapture.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

// GoogleTest builds a fresh fixture for each test, so hp, buffs and attributes start anew on two
// units of opposite sides with 1000 hp. Process-wide switches, such as the presenter, the battle
// log and LogicOnly, are not part of the fixture, so a test that turns one on turns it off again
// before it ends.
class BuffEffectsTest : public ::testing::Test {
protected:
    BuffEffectsTest() {
        caster = field.Carrier({"A1", 0, 1, 3, 1000, 1000});
        unit = field.Carrier({"E1", 1, 2, 3, 1000, 1000});
    }
    // A permanent buff of one record, laid by the caster on the unit.
    Buff* Carry(EffectData& effect, int uid = 50, UnitAI* on = nullptr) {
        // The uid names the buff's record. Tests that carry several effects at once pass different
        // uids so that their buffs do not share one record.
        BuffData& record = field.Record(uid);
        // The effect is changed in place: one marked Hit is moved to BuffAdd, so that laying the
        // buff plays it. An occasion set to anything else, such as BuffFirstAdd or Arouse, is
        // kept.
        effect.occasion = effect.occasion == EffectOccasion::Hit ? EffectOccasion::BuffAdd : effect.occasion;
        // The list holds the address of the caller's effect, not a copy, so the effect has to stay
        // where it is for as long as the buff may play it.
        record.effects = {&effect};
        return BuffField::Lay(record, caster, on != nullptr ? on : unit);
    }
    // Builds a blow from the caster but does not deliver it. The test hands it to Damage or to an
    // effect, which write their results back into it. A new blow is therefore made for each
    // delivery: one already absorbed would carry a value of 0.
    HitVO Strike(double value, AttackType attack = AttackType::Attack, DamageKind kind = DamageKind::ATTACK) {
        HitVO hit;
        hit.caster = caster;
        hit.damageVO.damageType = kind;
        hit.damageVO.attackType = attack;
        hit.damageVO.value = value;
        return hit;
    }
    // The field creates the units. The two pointers below merely refer to them and are never
    // deleted here.
    BuffField field;
    HeroAI* caster = nullptr;
    HeroAI* unit = nullptr;
};

// Follows a shield of 100 points through two blows. The first, of 30, is fully absorbed and leaves
// 70. The second, of 100, uses up those 70, breaks the shield and lets 30 through, so the unit
// falls from 1000 to 970.
TEST_F(BuffEffectsTest, AShieldAbsorbsUntilItBreaksAndThenStartsItsBrokenBuffs) {
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    BuffData& onBreak = field.Record(70);
    // Ties a buff record to a moment in the shield's life. Here buff 70 is laid on the unit when
    // the shield goes because it was broken.
    shield.shieldBuff = {{static_cast<int>(ShieldBuffType::BrokenWhenRemove), &onBreak}};
    ShieldParam param;
    param.caster = caster;
    param.target = unit;
    // With ShieldCalc::None the amount passed to Launch is the shield's points as it stands.
    ShieldEffect* standing = ShieldEffect::Launch(shield, param, 100.0);
    HitVO first = Strike(30.0);
    unit->Damage(first);
    EXPECT_EQ(standing->ShieldPoint(), 70.0);
    EXPECT_TRUE(first.damageVO.isShield);
    EXPECT_EQ(first.damageVO.value, 0.0);
    // The value drops to 0 on full absorption, so the original figure is kept apart. Effects that
    // answer the blow still need it.
    EXPECT_EQ(first.damageVO.valueBeforeShield, 30.0);
    HitVO second = Strike(100.0);
    unit->Damage(second);
    EXPECT_TRUE(standing->isBroken);
    EXPECT_EQ(second.damageVO.value, 30.0);
    EXPECT_EQ(unit->hp, 970.0);
    EXPECT_TRUE(unit->buffContainer->Contains(70));
}

// The skill's 40 passes the physic shield and takes the unit to 960, then the heal adds 20 for
// 980. The shield still holding all 100 points shows that neither hit was charged to it.
TEST_F(BuffEffectsTest, APhysicShieldLetsSkillsThroughAndHealsPassEveryShield) {
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    shield.shieldType = ShieldType::Physic;
    ShieldParam param;
    param.caster = caster;
    param.target = unit;
    ShieldEffect* standing = ShieldEffect::Launch(shield, param, 100.0);
    HitVO skill = Strike(40.0, AttackType::Skill);
    unit->Damage(skill);
    HitVO heal = Strike(20.0, AttackType::Attack, DamageKind::HEAL);
    unit->Damage(heal);
    EXPECT_EQ(standing->ShieldPoint(), 100.0);
    EXPECT_EQ(unit->hp, 980.0);
}

// The unit is at full hp, so the whole heal of 500 is overflow. Half of it becomes a shield of
// 250, and a blow of 300 then gets 50 through.
TEST_F(BuffEffectsTest, AnOverhealBecomesAShieldOfItsShare) {
    ShieldData overflow;
    overflow.shieldCalc = ShieldCalc::None;
    HealData heal;
    heal.healCalc = HealCalc::CasterAtk;
    heal.factor = 500.0f; // the caster's attack is 1
    heal.shieldFactor = 0.5f;
    heal.overflowShield = &overflow;
    DamageParam param;
    HitVO hit = Strike(0.0);
    param.hitVO = &hit;
    param.caster = caster;
    param.target = unit;
    HealEffect(heal).Start(param);
    HitVO blow = Strike(300.0);
    unit->Damage(blow);
    EXPECT_EQ(blow.damageVO.value, 50.0) << "a 250-point shield took the rest";
}

// The shield takes all 60, so the value left on the blow is 0 and a reply based on it would deal
// nothing. The reply uses the value before the shield: 60 times 0.5 is 30, which brings the
// attacker from 1000 to 970.
TEST_F(BuffEffectsTest, AShieldStrikingBackCountersTheAttackerAfterFullAbsorption) {
    DamageData counter;
    counter.damageType = DamageKind::COUNTER;
    counter.factor = 0.5f;
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    shield.triggerDamage = &counter;
    ShieldParam param;
    // The shielded unit is its own shield's caster. The reply goes to whoever struck the blow, not
    // to the shield's caster.
    param.caster = unit;
    param.target = unit;
    ShieldEffect::Launch(shield, param, 100.0);
    HitVO blow = Strike(60.0);
    unit->Damage(blow);
    EXPECT_EQ(unit->hp, 1000.0);
    EXPECT_EQ(caster->hp, 970.0) << "half of the value before the shield";
}

// A damage record with a stack factor deals its figure once per stack of that buff on the
// target, and nothing without one.
TEST_F(BuffEffectsTest, ADamageRecordsFactorGrowsWithTheStacksOfItsBuffOnTheTarget) {
    BuffData& stacked = field.Record(60);
    FactorData perStack;
    perStack.buffStackNum = &stacked;
    DamageData record;
    record.damageType = DamageKind::PERCENT;
    record.percentOf = PercentOf::TargetHpMax;
    record.factor = 0.1f;
    record.factorData = &perStack;
    // Counts the stacks already on the target and is kept across the cases, so each case lays just
    // the missing ones: none, then one, then two more to reach three.
    int laid = 0;
    for (const auto& [stacks, taken] : {std::pair{0, 0.0}, std::pair{1, 100.0}, std::pair{3, 300.0}}) {
        SCOPED_TRACE(stacks);
        for (; laid < stacks; ++laid) BuffField::Lay(stacked, caster, unit);
        // Refilling before each hit lets the loss be measured from 1000. One stack takes 10% of
        // the maximum, 100, and three take 300. The comparison allows a small margin because 0.1f
        // is not exact as a double.
        unit->SetHp(1000.0, 1000.0);
        HitVO hit = Strike(0.0);
        DamageParam param;
        param.caster = caster;
        param.target = unit;
        param.hitVO = &hit;
        DamageEffect(record).Start(param);
        EXPECT_NEAR(1000.0 - unit->hp, taken, 1e-3);
    }
}

// A counter record's attribute additions hold on the countering unit for its reply only.
TEST_F(BuffEffectsTest, ACountersAttributeAdditionsHoldForItsReplyOnly) {
    DamageData counter;
    counter.damageType = DamageKind::COUNTER;
    counter.factor = 0.5f;
    PropOff atk;
    atk.id = 8;
    atk.value = 250.0f;
    counter.propadd = {atk};
    const double before = unit->heroProp->Full(8);
    std::vector<double> duringReply;
    // BeforeStrike fires while the countering unit makes its reply, after the additions are in
    // place. Sampling here is how the test sees a value that is gone again once Start returns.
    unit->BeforeStrike.AddListener([&](HitVO*) { duringReply.push_back(unit->heroProp->Full(8)); });
    HitVO blow = Strike(60.0);
    DamageParam param;
    param.caster = caster;
    // The unit that was struck is the param's target, and it is the one that counters. The reply
    // lands on the param's caster.
    param.target = unit;
    param.hitVO = &blow;
    DamageEffect(counter).Start(param);
    ASSERT_EQ(duringReply.size(), 1u);
    EXPECT_EQ(duringReply.front(), before + 250.0);
    EXPECT_EQ(unit->heroProp->Full(8), before);
    // The reply is half of the blow's 60, so 30. The 250 added to attribute 8 does not enter this
    // figure.
    EXPECT_EQ(caster->hp, 970.0);
}

// A shield broken by a blow ends, laying its broken buffs, before it strikes back.
TEST_F(BuffEffectsTest, ABrokenShieldEndsBeforeItStrikesBack) {
    DamageData counter;
    counter.damageType = DamageKind::COUNTER;
    counter.factor = 0.5f;
    BuffData& broken = field.Record(70);
    ShieldBuffData onBreak;
    onBreak.shieldBuffType = static_cast<int>(ShieldBuffType::BrokenWhenRemove);
    onBreak.buff = &broken;
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    shield.triggerDamage = &counter;
    shield.shieldBuff = {onBreak};
    ShieldParam param;
    param.caster = unit;
    param.target = unit;
    ShieldEffect::Launch(shield, param, 50.0);
    std::vector<int> brokenBuffsWhenStruckBack;
    // The attacker's hp changes when the reply lands, so this listener captures how many stacks of
    // buff 70 the shielded unit has at that very moment. A single entry of 1 proves both the
    // order, break first and reply second, and that there was just one reply.
    caster->OnHpChange.AddListener(
        [&](double) { brokenBuffsWhenStruckBack.push_back(unit->buffContainer->BuffStackNum(70)); });
    HitVO blow = Strike(80.0);
    unit->Damage(blow);
    // The shield holds 50 of the 80, so 30 reach the unit. The reply is still reckoned on the full
    // 80, not on the part absorbed or the part let through, and takes 40.
    EXPECT_EQ(unit->hp, 970.0) << "30 let through";
    EXPECT_EQ(caster->hp, 960.0) << "half of the value before the shield";
    EXPECT_EQ(brokenBuffsWhenStruckBack, std::vector<int>{1});
}

TEST_F(BuffEffectsTest, ARetargetedShieldLaysItsBuffsOnTheCastersLivingEnemiesUntilItEnds) {
    HeroAI* ally = field.Carrier({"A2", 0, 1, 4, 1000, 1000});
    HeroAI* enemy = field.Carrier({"E2", 1, 2, 4, 1000, 1000});
    HeroAI* dead = field.Carrier({"E3", 1, 2, 5, 1000, 1000});
    // Sets the state alone, without going through Die, which is enough to keep this unit out of
    // the living enemies.
    dead->state(UnitState::DIE);
    BuffData& guard = field.Record(75);
    // An effect in the list that is not a buff. It must add no entry to continueBuffs, so the
    // count stays at one per enemy reached.
    TextEffectData notBuff;
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    shield.retargetData.aoeArchor = AOEArchor::Alliances; // the anchor and the area are not read
    // Asks for five targets where two enemies are alive. The surplus is simply not filled: no
    // enemy gets a second buff and the dead one is not drawn in.
    shield.retargetData.aoeParam = 5;
    shield.retargetData.effects = {&notBuff, &guard};
    ShieldParam param;
    param.caster = caster;
    // The shield stands on an ally, yet the enemies are reckoned from the caster's side.
    param.target = ally;
    ShieldEffect* standing = ShieldEffect::Launch(shield, param, 10.0);
    ASSERT_NE(standing, nullptr);
    ASSERT_EQ(standing->continueBuffs.size(), 2u)
        << "one buff per living enemy of the caster (fewer than asked: all of them), none for the text";
    EXPECT_TRUE(unit->buffContainer->Contains(75));
    EXPECT_TRUE(enemy->buffContainer->Contains(75));
    EXPECT_FALSE(dead->buffContainer->Contains(75));
    EXPECT_FALSE(ally->buffContainer->Contains(75)) << "the caster's side gets none";
    // The shield remembers the buffs it laid on others in continueBuffs. Ending it flags them for
    // removal rather than taking them out at once, which is why the checks read toRemove.
    standing->PurgeShield();
    EXPECT_TRUE(standing->continueBuffs[0]->toRemove());
    EXPECT_TRUE(standing->continueBuffs[1]->toRemove()) << "they end with the shield";
}

// Two separate carriers halve the same heal one after the other: 100 becomes 50, then 25, so 500
// hp rises to 525. The second part gives a hurt exception two uses and spends them on a poison hit
// and a plain blow.
TEST_F(BuffEffectsTest, FactorsScaleHealsOnceEachAndHurtExceptionsForceTheirOutcome) {
    FactorEffectData half;
    half.type = FactorTarget::Heal;
    half.factor = 0.5f;
    half.name = "Half";
    Carry(half, 51);
    FactorEffectData again = half;
    Carry(again, 52);
    unit->SetHp(500.0);
    HitVO heal = Strike(100.0, AttackType::Attack, DamageKind::HEAL);
    heal.damageVO.isHealed = true;
    Core::Testing::LogCapture log;
    // The log switches are static and are on for this one heal alone, so that lines from other
    // hits cannot disturb the counts below.
    DevTools::DebugBattle::debugLog = DevTools::DebugBattle::LogType::Discrete;
    DevTools::DebugBattle::logToConsole = true;
    unit->Damage(heal);
    DevTools::DebugBattle::debugLog = DevTools::DebugBattle::LogType::None;
    DevTools::DebugBattle::logToConsole = false;
    EXPECT_EQ(unit->hp, 525.0) << "two halves give a quarter";
    // The battle log notes each scaling, in a development build with its switch on.
    const int noted = Engine::Application::IsDevelopmentBuild() ? 1 : 0;
    // The second line starts from the 50 the first one ended with, which shows that the factors
    // are chained and not both taken from the original 100.
    EXPECT_EQ(log.Count(" FactorHealEffect Half value: 0.5 Before: 100 After: 50"), noted);
    EXPECT_EQ(log.Count(" FactorHealEffect Half value: 0.5 Before: 50 After: 25"), noted);

    HurtExData parry;
    parry.hurtExType = HurtExType::CertainlyParry;
    // The count falls with each hit the exception decides, whatever its kind. The poison takes the
    // first use and the blow the second, and at that point the carrying buff is flagged.
    parry.count = 2;
    Buff* carrier = Carry(parry, 53);
    HitVO poison = Strike(100.0, AttackType::Attack, DamageKind::POISON);
    unit->Damage(poison);
    EXPECT_TRUE(poison.damageVO.isParry);
    EXPECT_EQ(poison.damageVO.value, 50.0) << "poison is halved although never parried by the formula";
    HitVO blow = Strike(10.0);
    unit->Damage(blow);
    EXPECT_TRUE(carrier->toRemove()) << "two blows end the exception";
}

// The heal is prepared once as 100, the caster's attack of 1 times 100. Each firing passes that
// same stored figure through the halving factor, so three blows bring 50, 25 and 12.5 instead of
// 50 each time. With 30 lost to the blows, the unit ends at 557.5.
TEST_F(BuffEffectsTest, AHealShieldReusesItsPreparedFigureSoAFactorCompounds) {
    FactorEffectData half;
    half.type = FactorTarget::Heal;
    half.factor = 0.5f;
    Carry(half, 54);
    HealData heal;
    heal.healCalc = HealCalc::CasterAtk;
    heal.factor = 100.0f;
    HealShieldData healShield;
    healShield.times = 3;
    healShield.healData = &heal;
    Buff* carrier = Carry(healShield, 55);
    unit->SetHp(500.0);
    for (int i = 0; i < 3; ++i) {
        HitVO blow = Strike(10.0);
        unit->Damage(blow);
    }
    EXPECT_EQ(unit->hp, 500.0 - 30.0 + 50.0 + 25.0 + 12.5) << "the figure is halved again at each firing";
    // The third firing uses up the three times allowed, so the heal shield's buff is flagged for
    // removal.
    EXPECT_TRUE(carrier->toRemove());
}

// The cases run one after the other on the same two units, and the log counts cover everything
// since the start of the test.
TEST_F(BuffEffectsTest, PropertyChangesFollowTheirIdsImmunitiesAndCarriers) {
    Core::Testing::LogCapture log;
    PropertyEffectData burn;
    burn.propertyId = EffectPropertyId::Gauge;
    burn.value = -50.0f;
    unit->mp(80.0);
    // The immunity is set directly, with no buff behind it. The burn then leaves mp at 80, writes
    // one log line and flags its own buff, so a refused change does not linger.
    unit->effectStateVO()->SetState(StateEffectType::ImmuneManaBurn, nullptr);
    Buff* refused = Carry(burn, 60);
    EXPECT_EQ(unit->mp(), 80.0);
    EXPECT_TRUE(refused->toRemove());
    EXPECT_EQ(log.Count("ImmuneManaBurn"), 1);

    PropertyEffectData shrink;
    shrink.propertyId = EffectPropertyId::HpPer;
    // Minus 150% would take hp below zero, but both hp and its maximum stop at 0. The caster takes
    // this one so that the unit keeps its 1000 for the floor case after it.
    shrink.value = -1.5f;
    Carry(shrink, 61, caster);
    EXPECT_EQ(caster->hp, 0.0);
    EXPECT_EQ(caster->hpMax, 0.0);

    PropertyEffectData floor;
    floor.propertyId = EffectPropertyId::HPLowerBound;
    // The floor is a share of the maximum: 0.3 of 1000 is 300. It lives in hpMin, which goes back
    // to 0 when the carrying buff is removed.
    floor.value = 0.3f;
    Buff* floorBuff = Carry(floor, 62);
    EXPECT_NEAR(unit->hpMin, 300.0, 1e-3);
    unit->buffContainer->RemoveBuff(floorBuff);
    EXPECT_EQ(unit->hpMin, 0.0) << "its removal clears the floor";

    PropertyEffectData stray;
    // The cast makes an id outside the attribute set. Laying such a buff must do no more than log
    // a line.
    stray.propertyId = static_cast<EffectPropertyId>(200);
    stray.value = 1.0f;
    Carry(stray, 63);
    EXPECT_EQ(log.Count("outside the attribute set"), 1);

    PropertyEffectData atk;
    atk.propertyId = static_cast<EffectPropertyId>(22);
    atk.value = 10.0f;
    atk.occasion = EffectOccasion::BuffApply;
    BuffStackData stack;
    stack.uid = 64;
    stack.effects = {&atk};
    BuffParam param;
    param.caster = caster;
    param.target = unit;
    // Each laying applies the record again for another 10, which makes 30. Removing the stack has
    // to undo the total of its layers in one go, bringing the attribute back to exactly 0.
    for (int i = 0; i < 3; ++i) BuffStack::Lay(stack, param);
    EXPECT_EQ(unit->heroProp->Full(22), 30.0);
    unit->buffContainer->RemoveAllStackBuff();
    EXPECT_EQ(unit->heroProp->Full(22), 0.0) << "the stack of 3 takes its 30 back, no more";
}

// The laying plays the add records, then the apply ones, whichever the list holds; a drawn
// choice is part of the list by then.
TEST_F(BuffEffectsTest, LayingPlaysTheAddAndApplyRecordsOfTheListWithItsDrawnChoice) {
    PropertyEffectData add;
    add.propertyId = static_cast<EffectPropertyId>(22);
    add.value = 10.0f;
    add.occasion = EffectOccasion::BuffAdd;
    PropertyEffectData apply = add;
    apply.value = 5.0f;
    apply.occasion = EffectOccasion::BuffApply;
    struct Case {
        std::vector<EffectData*> effects;
        EffectData* drawn;
        double gained;
    };
    // Columns are the listed effects, the drawn one and the expected gain. The add record is worth
    // 10 and the apply record 5, so every sum tells which of them played: 15 means both, once
    // each.
    const Case cases[] = {
        {{&add}, nullptr, 10.0}, {{&apply}, nullptr, 5.0}, {{&add, &apply}, nullptr, 15.0},
        {{}, &apply, 5.0},       {{&add}, &apply, 15.0},   {{}, &add, 10.0},
    };
    int uid = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(uid);
        BuffData& record = field.Record(uid++);
        record.effects = c.effects;
        // A chance of 1 makes the draw certain, so the expected gain is fixed.
        if (c.drawn != nullptr) record.effectPercent = {{1.0f, c.drawn}};
        // Buffs of earlier cases stay on the unit, so the gain is taken as a difference and not as
        // the attribute's full value.
        const double before = unit->heroProp->Full(22);
        ASSERT_NE(BuffField::Lay(record, caster, unit), nullptr);
        EXPECT_EQ(unit->heroProp->Full(22) - before, c.gained);
    }
}

TEST_F(BuffEffectsTest, ARevivalWithWrongFiguresOnlyLogsAndARightOneStandsTheFigureUp) {
    Core::Testing::LogCapture log;
    unit->Die();
    struct Case {
        float hpPercent, mp;
        const char* error;
    };
    // Each case gets one figure wrong. The second has a valid hp share of 0.5, so that the check
    // goes on to mp. After either error the unit is still dead, which leaves it ready for the
    // proper revival below.
    for (const Case& c : {Case{0.0f, 0.0f, "Wrong revive hp "}, Case{0.5f, 500.0f, "Wrong revive mp "}}) {
        ReviveData revive;
        revive.hpPercent = c.hpPercent;
        revive.mp = c.mp;
        DamageParam param;
        param.target = unit;
        ReviveEffect::Start(revive, param);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_FALSE(unit->IsAlive());
    }
    auto presenter = std::make_shared<RecordingPresenter>();
    // Installed after the failed attempts, so that the recorded calls come from the successful
    // revival alone.
    BattlePresenter::Use(presenter);
    ReviveData good;
    good.hpPercent = 0.5f;
    DamageParam param;
    param.target = unit;
    ReviveEffect::Start(good, param);
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_EQ(unit->hp, 500.0);
    // The fallen figure stands again among the living.
    const std::string id = std::to_string(unit->uniqueId);
    for (const std::string& call :
         {"AvatarAction " + id + " idle", "Fade " + id + " in", "Layer " + id + " 1"})
        EXPECT_NE(std::find(presenter->calls.begin(), presenter->calls.end(), call), presenter->calls.end())
            << call;
    // The presenter is set for the whole process, so it is taken out again before the next test.
    BattlePresenter::Use(nullptr);
}

TEST_F(BuffEffectsTest, ImmunitiesRefuseTheStatesTheyCover) {
    struct Case {
        StateEffectType immunity, state;
        bool refused;
    };
    // ImmuneAllState covers both states tried. ImmuneStun also covers Freezed, but lets Burn
    // through.
    const Case cases[] = {
        {StateEffectType::ImmuneAllState, StateEffectType::Stunned, true},
        {StateEffectType::ImmuneAllState, StateEffectType::Burn, true},
        {StateEffectType::ImmuneStun, StateEffectType::Burn, false},
        {StateEffectType::ImmuneStun, StateEffectType::Freezed, true},
    };
    int uid = 80;
    for (const Case& c : cases) {
        // Each case has a unit of its own, so an immunity set earlier cannot affect it. The uid
        // also gives each unit a different name and place.
        HeroAI* target = field.Carrier({"T" + std::to_string(uid), 1, 5, uid % 8, 100, 100});
        target->effectStateVO()->SetState(c.immunity, nullptr);
        StateEffectData state;
        state.stateType = c.state;
        state.occasion = EffectOccasion::BuffFirstAdd;
        Buff* carrier = Carry(state, ++uid, target);
        EXPECT_EQ(target->InEffectState(static_cast<int>(c.state)), !c.refused) << uid;
        // A refused state flags the buff that carried it, while an accepted one leaves its buff
        // standing.
        EXPECT_EQ(carrier->toRemove(), c.refused) << uid;
    }
}

TEST_F(BuffEffectsTest, AStandingVisualEndsWithItsCarryingBuff) {
    StateEffectData state;
    state.stateType = StateEffectType::Stunned;
    state.occasion = EffectOccasion::BuffFirstAdd;
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    PropertyEffectData gain;
    gain.propertyId = EffectPropertyId::Gauge;
    gain.value = 10.0f;
    struct Case {
        const char* what;
        EffectData* effect;
        // A reference to the record's own fxData pointer. The three records are of different
        // types, and this lets the loop give each its visual through one table, even though the
        // table is const.
        FxData*& look;
    };
    // Created at full size, so the addresses handed to the records stay valid through the loop.
    std::deque<FxData> looks(3);
    const Case cases[] = {{"state", &state, state.fxData},
                          {"shield", &shield, shield.fxData},
                          {"property", &gain, gain.fxData}};
    int uid = 90;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        looks[i].name = std::string("Fx_") + c.what;
        c.look = &looks[i];
        Buff* carrier = Carry(*c.effect, ++uid);
        Engine::GameObject* shown = BattleUtility::BattleObject()->FindChild(looks[i].name);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->IsDestroying());
        // Remove just flags the buff. The step after it takes the buff out, and with it goes the
        // visual.
        carrier->Remove();
        BuffField::Step(unit);
        EXPECT_TRUE(shown->IsDestroying());
    }
}

// A share of 0.5 splits a blow of 100 into 50 for each end of the chain. Once the caster is dead
// the unit bears the next 100 alone, going from 950 to 850.
TEST_F(BuffEffectsTest, ASoulChainSharesUntilItsCasterDiesAndUnyieldingHoldsAFloor) {
    SoulChainData chain;
    chain.name = "Chain";
    chain.shareFactor = 0.5f;
    ShieldParam link;
    link.caster = caster;
    link.target = unit;
    Core::Testing::LogCapture log; // a chain without its visual works; shown, it says so
    // LogicOnly is a static switch, so it is held on around this one launch and reset at once.
    BattleUtility::LogicOnly = true;
    SoulChainEffect::Launch(chain, link);
    BattleUtility::LogicOnly = false;
    EXPECT_EQ(log.Count("CreateLightening"), 0) << "headless a chain makes no visuals";
    HitVO blow = Strike(100.0);
    unit->Damage(blow);
    EXPECT_EQ(unit->hp, 950.0);
    EXPECT_EQ(caster->hp, 950.0);
    caster->Die();
    HitVO after = Strike(100.0);
    unit->Damage(after);
    EXPECT_EQ(unit->hp, 850.0) << "not shared once the caster is dead";
    // Launched again with visuals allowed, just to get the log line about the absent link visual.
    // Its caster is already dead, so this chain does not share the later blow.
    SoulChainEffect::Launch(chain, link);
    EXPECT_EQ(log.Count("CreateLightening Chain soulChainFxData is null"), 1);

    UnyieldingData unyielding;
    unyielding.calType = CalType::MinHpPer;
    unyielding.value = 0.3f;
    unyielding.preventUndeathDamage = false;
    // Starts the unit below the floor of 300. The blow of 50 would leave 150, and merely blocking
    // it would leave 200. The result of 300 shows that the effect lifts hp up to the floor.
    unit->SetHp(200.0);
    UnyieldingParam floor;
    floor.target = unit;
    UnyieldingEffect::Launch(unyielding, floor);
    HitVO low = Strike(50.0);
    unit->Damage(low);
    EXPECT_NEAR(unit->hp, 300.0, 1e-3);
}

TEST_F(BuffEffectsTest, ASoulChainShowsItsLinkUntilItDetachesWhicheverWay) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    FxData line;
    line.name = "chain";
    FxData atCaster;
    atCaster.name = "caster end";
    SoulChainData chain;
    chain.soulChainFxData = &line;
    chain.casterFxData = &atCaster;
    ShieldParam link;
    link.caster = caster;
    link.target = unit;
    // Ended by its buff, by the target's death notice, and by the caster's death found on a hit.
    BuffData& carrier = field.Record(95);
    // Ties the first chain to a buff, so that removing the buff detaches it. The pointer is
    // cleared before the next launch, which makes the other two chains independent of any buff.
    link.buff = BuffField::Lay(carrier, caster, unit);
    SoulChainEffect::Launch(chain, link);
    // The recorded call names the caster, the unit and the visuals at the two ends. The dash
    // stands for the target's end, which has no visual here.
    const std::string shown =
        "Link " + std::to_string(caster->uniqueId) + " " + std::to_string(unit->uniqueId) + "/caster end/-";
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{shown}));
    unit->buffContainer->RemoveBuff(link.buff);
    EXPECT_EQ(presenter->Count("Unlink"), 1);
    link.buff = nullptr;
    SoulChainEffect::Launch(chain, link);
    // Sends the death notice without killing the unit, so the chain detaches while the unit can
    // still serve as the target of the third one.
    unit->AfterDie.Dispatch(unit);
    EXPECT_EQ(presenter->Count("Unlink"), 2);
    SoulChainEffect::Launch(chain, link);
    // Changing the state sends no notice to the chain. It finds its caster dead when the next blow
    // arrives, and detaches then.
    caster->state(UnitState::DIE);
    HitVO blow = Strike(10.0);
    unit->Damage(blow);
    EXPECT_EQ(presenter->Count("Link"), 3);
    EXPECT_EQ(presenter->Count("Unlink"), 3);
    BattlePresenter::Use(nullptr);
}

// The same purge is played twice. The first time it finds buff 90 and no shield, so the buff is
// flagged and the purger gets no shield notice. The second time it empties the shield of 50 and
// gives that notice once.
TEST_F(BuffEffectsTest, APurgeFlagsByUidAndEndsShieldsOnlyWhereThereAreAny) {
    BuffData& positive = field.Record(90);
    positive.purgeType = PurgeType::Positive;
    Buff* buff = BuffField::Lay(positive, caster, unit);
    int purgedOther = 0;
    caster->OnPurgeOtherShield.AddListener([&purgedOther] { ++purgedOther; });
    PurgeDate purge;
    purge.purgeType = PurgeType::Positive;
    purge.buffUids = {90};
    purge.purgeEffectType = PurgeEffectType::Shield;
    DamageParam param;
    param.caster = caster;
    param.target = unit;
    PurgeEffect::Start(purge, param);
    EXPECT_TRUE(buff->toRemove());
    EXPECT_EQ(purgedOther, 0) << "no shield stood";
    ShieldData shield;
    shield.shieldCalc = ShieldCalc::None;
    ShieldParam on;
    on.caster = caster;
    on.target = unit;
    ShieldEffect* standing = ShieldEffect::Launch(shield, on, 50.0);
    PurgeEffect::Start(purge, param);
    EXPECT_EQ(standing->ShieldPoint(), 0.0);
    EXPECT_EQ(purgedOther, 1);
}

// Keeps the texts popped up over units as "text|channel|key".
class ChangeTextScreen : public BattleScreen {
public:
    // The position is left out of the record, so the expected strings depend on text, channel and
    // key alone.
    void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3,
                 const std::string& key) override {
        texts.push_back(text + "|" + std::to_string(static_cast<int>(channel)) + "|" + key);
    }
    void FlyGoods(const std::vector<std::int64_t>&, Engine::Vector3) override {}
    void PlayFullscreenText(FullTextStyle, std::function<void()>) override {}
    void AddHeroCell(HeroAI*) override {}
    std::vector<std::string> texts;
};

TEST_F(BuffEffectsTest, LastingChangesPopUpWhatChangedAndWhichWayOverTheTarget) {
    // Gives a name to attribute 22 alone. Attribute 23 has no row, and its change must log a line
    // and pop nothing up.
    Props::PropConfig::Slots slots;
    auto atk = std::make_shared<Core::PB::PropConfig>();
    atk->id(22);
    atk->name("Atk");
    slots[22] = atk;
    Props::PropConfig::Initialize(slots);
    Engine::GameObject* screenObject = Engine::GameObject::Create("change screen");
    auto* screen = screenObject->AddComponent<ChangeTextScreen>();
    const std::string up = Utils::Text(49);
    const std::string down = Utils::Text(50);
    // The number between the bars is the channel: 9 carries bonuses and 10 debuffs.
    const std::string bonus = "|9|E11";
    const std::string debuff = "|10|E11";
    struct Case {
        int propertyId;
        float value;
        bool showText;
        bool isBonus;
        std::string shown; // empty: nothing pops up
    };
    // The arrow text follows the sign of the value, while the channel follows isBonus. With
    // showText off nothing appears, whatever the value.
    const Case cases[] = {
        {22, 10.0f, true, true, "Atk" + up + bonus},
        {22, -5.0f, true, false, "Atk" + down + debuff},
        {22, 10.0f, false, true, ""},
        {23, 10.0f, true, true, ""}, // no configured row
    };
    Core::Testing::LogCapture log;
    int uid = 120;
    // Buff records keep the address of each change. A deque does not move its elements when one is
    // added at the end, whereas a growing vector could.
    std::deque<PropertyEffectData> records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.propertyId);
        screen->texts.clear();
        PropertyEffectData& change = records.emplace_back();
        change.propertyId = static_cast<EffectPropertyId>(c.propertyId);
        change.value = c.value;
        change.showText = c.showText;
        change.isBonus = c.isBonus;
        Carry(change, ++uid);
        EXPECT_EQ(screen->texts,
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    }
    EXPECT_EQ(log.Count("PropertyConfig doesn't contain id 23"), 1);

    screen->texts.clear();
    FactorEffectData halfHeals;
    halfHeals.type = FactorTarget::Heal;
    halfHeals.factor = 0.5f;
    FactorEffectData moreShield;
    moreShield.type = FactorTarget::Shield;
    moreShield.factor = 1.5f;
    // Marks a rise as unwelcome: a factor above 1 still shows the upward text, but on the debuff
    // channel. The halved heal is the reverse, a downward text on the bonus channel, so neither is
    // derived from the other.
    moreShield.isBonus = false;
    Carry(halfHeals, 130);
    Carry(moreShield, 131);
    const auto& texts = Utils::Localized::Instance();
    EXPECT_EQ(screen->texts,
              (std::vector<std::string>{texts.Replace(std::string_view("heal")) + down + bonus,
                                        texts.Replace(std::string_view("shield")) + up + debuff}));

    screen->texts.clear();
    BattleUtility::LogicOnly = true;
    PropertyEffectData headless;
    headless.propertyId = static_cast<EffectPropertyId>(22);
    headless.value = 1.0f;
    Carry(headless, 132);
    // The same halving popped a text up a moment ago. Its silence here comes from LogicOnly alone.
    Carry(halfHeals, 133);
    BattleUtility::LogicOnly = false;
    EXPECT_TRUE(screen->texts.empty()) << "a headless battle pops nothing up";
    // The screen object, the battle utility's state and the attribute rows are not members of the
    // fixture, so they are cleared by hand for the tests that follow.
    Engine::Object::DestroyImmediate(screenObject);
    BattleUtility::Clear();
    Props::PropConfig::Initialize({});
}

} // namespace
} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {
namespace {

// An activation reaches the buffs of its target with its mask; an aroused record whose
// mask shares a bit makes the next basic attack the extra one.
TEST_F(BuffEffectsTest, AnActivationArousesTheTargetsBuffsByItsMask) {
    ActivateTriggerData aroused;
    aroused.condition = TriggerCondition::ActiveMask;
    aroused.actvMask = 4;
    AttackExData extra;
    // Carry leaves this occasion alone, so laying the buff does not yet fire the effect. It waits
    // for an activation.
    extra.occasion = EffectOccasion::Arouse;
    extra.target = EffectTarget::BuffCarrier;
    extra.trigger = &aroused;
    Carry(extra);
    // Bits decide, not size: 3 is 011 and shares nothing with 4, which is 100, while 6 is 110 and
    // does. The mask that misses goes first, because the flag is not reset between the two rounds.
    for (int mask : {3, 6}) {
        SCOPED_TRACE(mask);
        ActivateData activation;
        activation.actvMask = mask;
        HitVO hit = Strike(0.0);
        hit.mainTarget = unit;
        EffectUtils::PlayEffects(EffectOccasion::Hit, {&activation}, hit);
        EXPECT_EQ(unit->isTriggerAttackEx, mask == 6);
    }
}

TEST_F(BuffEffectsTest, AnAntiHealTurnsHealsToNothingWhileItsBuffStays) {
    AntiHealData antiHeal;
    antiHeal.target = EffectTarget::BuffCarrier;
    Buff* carrying = Carry(antiHeal);
    unit->hp = 500.0;
    HitVO heal = Strike(100.0, AttackType::Attack, DamageKind::HEAL);
    unit->Damage(heal);
    EXPECT_EQ(unit->hp, 500.0);
    HitVO blow = Strike(100.0);
    unit->Damage(blow);
    EXPECT_EQ(unit->hp, 400.0) << "damage is untouched";
    // The flagged buff goes in the step that follows. After it the same heal of 100 counts again
    // and takes the unit from 400 to 500.
    carrying->Remove();
    BuffField::Step(unit);
    HitVO later = Strike(100.0, AttackType::Attack, DamageKind::HEAL);
    unit->Damage(later);
    EXPECT_EQ(unit->hp, 500.0);
}

// While the battle log is on, the shield, attribute, heal-shield and anti-heal effects each
// write their trace line, followed by the blocks of their caster and target.
TEST_F(BuffEffectsTest, LastingEffectsWriteTheirTraceLinesWhileTheBattleLogIsOn) {
    using DevTools::DebugBattle;
    Core::Testing::LogCapture log;
    DebugBattle::logToConsole = true;
    DebugBattle::debugLog = DebugBattle::LogType::Discrete;
    ShieldData shield;
    shield.name = "Guard";
    shield.shieldCalc = ShieldCalc::None;
    ShieldParam param;
    param.caster = caster;
    param.target = unit;
    ShieldEffect::Launch(shield, param, 120.0);
    PropertyEffectData rally;
    rally.name = "Rally";
    rally.propertyId = EffectPropertyId::Gauge;
    rally.value = 5.0f;
    Carry(rally, 60);
    AntiHealData antiHeal;
    antiHeal.target = EffectTarget::BuffCarrier;
    Carry(antiHeal, 61);
    HealData heal;
    heal.healCalc = HealCalc::CasterAtk;
    // The caster's attack of 1 makes this 100, the HealValue expected in the trace. No blow is
    // struck in this test, so the line is written when the buff is laid, not when the heal fires.
    heal.factor = 100.0f;
    HealShieldData mend;
    mend.name = "Mend";
    mend.times = 1;
    mend.healData = &heal;
    Carry(mend, 62);
    // The log is switched off before the checks, so a failing one cannot leave it on for other
    // tests.
    DebugBattle::debugLog = DebugBattle::LogType::None;
    DebugBattle::logToConsole = false;
    const int written = Engine::Application::IsDevelopmentBuild() ? 1 : 0;
    // The lines are compared literally, including doubled spaces and the line ending, so a change
    // to the trace format has to be repeated here.
    for (const char* line :
         {"Shield Caster:A1 Target:E1 ShiledType:None ShieldValue:120 EffectName:Guard\r\n",
          "Property Caster:A1 Target:E1 PropertyType:Gauge PropertyValue:5 EffectName:Rally\r\n",
          "AntiHeal Caster:A1 Target:E1\r\n",
          "HealShield Caster:A1 Target:E1 attackType:Skill  HealValue:100 EffectName:Mend\r\n"})
        EXPECT_EQ(log.Count(line), written) << line;
    EXPECT_EQ(log.Count("Caster:0-"), 4 * written) << "each line shows its caster's block";
    EXPECT_EQ(log.Count("Target:1-"), 4 * written) << "and its target's";
}

// An operand reads the values of the caster or the target by its owner; an owner that is
// neither has none.
TEST_F(BuffEffectsTest, AnOperandReadsItsOwnersValuesAndAnUnknownOwnerHasNone) {
    caster->hp = 300.0;
    unit->hp = 700.0;
    // The values are written straight into the attribute set. The cast is unchecked and relies on
    // the units of this field carrying a HeroPropValues. All four figures differ, so reading the
    // wrong unit or the wrong kind of value would show.
    static_cast<HeroPropValues&>(*caster->heroProp).values[kAtkProperty] = 40.0;
    static_cast<HeroPropValues&>(*unit->heroProp).values[kAtkProperty] = 60.0;
    struct Case {
        int owner;
        double hp;
        double atk;
    };
    // Owner 0 reads the caster and 1 the target. The values 2 and -1 lie on either side of these
    // two, and must give 0 for both kinds of operand.
    for (const Case& c :
         {Case{0, 300.0, 40.0}, Case{1, 700.0, 60.0}, Case{2, 0.0, 0.0}, Case{-1, 0.0, 0.0}}) {
        Operand operand;
        operand.owner = static_cast<PropOwner>(c.owner);
        operand.type = OperandType::HeroStatus;
        operand.status = HeroStatus::Hp;
        EXPECT_EQ(GetValue(operand, caster, unit), c.hp) << "owner " << c.owner;
        // The operand is reused with its type changed. The status set before stays in it, but is
        // no longer what gets read.
        operand.type = OperandType::HeroProp;
        operand.propType = static_cast<EffectPropertyId>(kAtkProperty);
        EXPECT_EQ(GetValue(operand, caster, unit), c.atk) << "owner " << c.owner;
    }
}

} // namespace
} // namespace Vek::Module::Battle
