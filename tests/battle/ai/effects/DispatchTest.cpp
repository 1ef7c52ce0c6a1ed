// The effect dispatch: target units per target kind (plain and troop-centred), random
// choices and random units with their draws, triggers with their draws and cool-downs,
// the missing start routine, and presentation records that draw alike shown and headless.

#include "BuffField.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleRandom.h"
#include "battle/core/world/HitVO.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::BuffField;

// Checks how EffectUtils turns a hit into effects: it picks the target units, tests the record's
// trigger on them and starts what passes. The fixture lays out two allies and three enemies and
// fills one HitVO, which the tests alter and hand to the dispatch. Random behaviour is checked
// through the generator's state, so an extra, missing or reordered draw shows up even when the
// outcome looks right. Presenter, log switches and the headless flag are static, so whoever
// changes them must put them back.
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest() {
        a1 = field.Add({"A1", 0, 1, 3});
        a2 = field.Add({"A2", 0, 1, 4});
        e1 = field.Carrier({"E1", 1, 4, 3});
        e2 = field.Add({"E2", 1, 4, 4});
        e3 = field.Add({"E3", 1, 5, 3});
        a1->master = a2; // stands in for the lord
        // Caster, owner and main target are three different units, so a target kind that reads the
        // wrong role yields a different name.
        hit.caster = a1;
        hit.owner = a2;
        hit.mainTarget = e2;
    }
    ~DispatchTest() override { BattlePresenter::Use(nullptr); }
    // Joins the names in the order the dispatch returned them, so order and duplicates are checked
    // along with membership.
    std::string Targets(const EffectData& effect) const {
        std::vector<UnitAI*> targets;
        EffectUtils::GetEffectTargets(effect, hit, targets);
        return field.Names(targets);
    }
    static void Legend(UnitAI& unit, bool awake) {
        unit.AsHero()->isLegend = true;
        unit.AsHero()->isAwake = awake;
    }
    // The unit's buffs replaced by count buffs of the group.
    static void Buffs(UnitAI& unit, int uid, int count) {
        // A buff keeps a pointer to its record, so the records must outlive this call. A deque
        // does not move its elements when it grows at the end, whereas a vector could leave
        // earlier buffs with dangling pointers.
        static std::deque<BuffData> records;
        unit.buffContainer->RemoveAll();
        BuffData& record = records.emplace_back();
        record.uid = uid;
        for (int i = 0; i < count; ++i) BuffField::Lay(record, &unit, &unit);
    }
    std::uint64_t Draws() const { return field.clock->BattleRandom->State(); }
    // Gives the state after this many draws counted from the start of the seed, not from the
    // previous check. It holds only while the field's clock is seeded with the same 5.
    std::uint64_t After(int draws) const {
        BattleRandom reference(5);
        for (int i = 0; i < draws; ++i) reference.NextDouble();
        return reference.State();
    }

    BuffField field;
    UnitAI *a1, *a2, *e1, *e2, *e3;
    HitVO hit;
};

TEST_F(DispatchTest, EachTargetKindSelectsItsUnits) {
    // E2 is listed twice on purpose. OtherTargets drops just the first entry of the main target,
    // so the second E2 stays in its expected result.
    hit.allTargets = std::vector<UnitAI*>{e1, e2, e3, e2};
    hit.damageVO.victim = e3;
    hit.buffCarrier = e1;
    struct Case {
        EffectTarget target;
        const char* plain;
        const char* troopCentred;
    };
    // Master is the one kind where the two columns differ: a plain record gets the master A2, a
    // troop-centred one the caster A1. A kind outside the known ones selects nobody.
    const Case cases[] = {
        {EffectTarget::Caster, "A1", "A1"},
        {EffectTarget::MainTarget, "E2", "E2"},
        {EffectTarget::AllTargets, "E1,E2,E3,E2", "E1,E2,E3,E2"},
        {EffectTarget::OtherTargets, "E1,E3,E2", "E1,E3,E2"},
        {EffectTarget::Master, "A2", "A1"},
        {EffectTarget::EffectOwner, "A2", "A2"},
        {EffectTarget::CasterOrSummon, "A1", "A1"},
        {EffectTarget::Victim, "E3", "E3"},
        {EffectTarget::BuffCarrier, "E1", "E1"},
        {static_cast<EffectTarget>(9), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        DamageData plain;
        plain.target = c.target;
        FxData centred;
        centred.target = c.target;
        centred.position = EffectPosition::TroopCenter;
        EXPECT_EQ(Targets(plain), c.plain);
        EXPECT_EQ(Targets(centred), c.troopCentred);
    }
}

TEST_F(DispatchTest, WithoutATargetListAllTargetsIsTheMainTargetAndATroopCentreFallsBackToTheFirstEnemy) {
    DamageData all;
    all.target = EffectTarget::AllTargets;
    DamageData others;
    others.target = EffectTarget::OtherTargets;
    EXPECT_EQ(Targets(all), "E2");
    EXPECT_EQ(Targets(others), "");
    hit.mainTarget = nullptr;
    FxData centred;
    centred.position = EffectPosition::TroopCenterAlive;
    EXPECT_EQ(Targets(centred), "E1");
    hit.mainTarget = e2;
    // The hit still holds its pointer to E2 after this, so the selection has to recognise a
    // destroyed unit and not just a null one.
    BaseAI::DestroyObjAndAIs(e2->GetGameObject());
    EXPECT_EQ(Targets(centred), "E1") << "a destroyed main target is none";
}

TEST_F(DispatchTest, RandomChoicesFollowTheirWeightsAndDrawOnce) {
    DamageData first, second, third;
    RandomEffectData choice;
    // The weights need not add up to 1 or 100: with 1, 0 and 3 the first is taken a quarter of the
    // time, about 100 of 400, and the limits below allow 40 either way.
    choice.effectPercent = {{1.0f, &first}, {0.0f, &second}, {3.0f, &third}};
    int firsts = 0;
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t before = Draws();
        const EffectData* picked = EffectUtils::SelectRandomEffect(choice);
        EXPECT_NE(Draws(), before);
        ASSERT_TRUE(picked == &first || picked == &third) << "a weight of 0 is never taken";
        firsts += picked == &first;
    }
    EXPECT_GT(firsts, 60);
    EXPECT_LT(firsts, 140);
    RandomEffectData empty;
    const std::uint64_t before = Draws();
    // An empty choice returns itself instead of null, so a caller gets a record that has no start
    // routine.
    EXPECT_EQ(EffectUtils::SelectRandomEffect(empty), &empty);
    EXPECT_EQ(Draws(), before) << "no choices, no draw";
}

TEST_F(DispatchTest, RandomUnitsKeepTheirOrderAndDrawOncePerRemovedUnit) {
    UnitAI* e4 = field.Add({"E4", 1, 5, 4});
    UnitAI* e5 = field.Add({"E5", 1, 6, 3});
    const std::vector<UnitAI*> five{e1, e2, e3, e4, e5};
    BattleRandom reference(5);
    std::vector<UnitAI*> expected = five;
    // Going from five units to two takes three removals, each an index into the list as it has
    // shrunk so far: Range(0, 5), Range(0, 4), Range(0, 3). Erasing in place is what keeps the
    // survivors in their original order.
    for (int count : {5, 4, 3}) expected.erase(expected.begin() + reference.Range(0, count));
    const auto kept = EffectUtils::GetRandomUnits(five, 2, nullptr);
    EXPECT_EQ(field.Names(kept), field.Names(expected));
    EXPECT_EQ(Draws(), reference.State());
    EXPECT_EQ(field.clock->randomIndex, 3);
    const std::uint64_t before = Draws();
    // Asking for as many as there are removes nobody and therefore must not draw; a needless draw
    // would shift later random results in the battle.
    EXPECT_EQ(EffectUtils::GetRandomUnits(five, 5, nullptr).size(), 5u);
    EXPECT_EQ(Draws(), before);
    e1->state(UnitState::DIE);
    EXPECT_EQ(field.Names(EffectUtils::GetRandomUnits(five, 9, e2)), "E3,E4,E5")
        << "the dead and main left out";
    // A thinned pick names its survivors in the battle log, with its switch on.
    Core::Testing::LogCapture log;
    DevTools::DebugBattle::debugLog = DevTools::DebugBattle::LogType::Discrete;
    DevTools::DebugBattle::logToConsole = true;
    const auto picked = EffectUtils::GetRandomUnits(five, 2, nullptr);
    // The switches go back before the ASSERT below, because a failing ASSERT leaves the test at
    // once and would keep logging on for the tests after it.
    DevTools::DebugBattle::debugLog = DevTools::DebugBattle::LogType::None;
    DevTools::DebugBattle::logToConsole = false;
    ASSERT_EQ(picked.size(), 2u);
    const std::string line = "select  targets      " + picked[0]->GetGameObject()->Name() + "    " +
                             picked[1]->GetGameObject()->Name();
    // The line is expected in development builds alone; elsewhere the same call must log nothing.
    EXPECT_EQ(log.Count(line), Engine::Application::IsDevelopmentBuild() ? 1 : 0);
}

TEST_F(DispatchTest, ReTargetingPicksLivingEnemiesOfTheCasterAtRandom) {
    // Starts with an ally in the list, so the checks below also prove that the search replaces the
    // old list and does not add to it.
    hit.allTargets = std::vector<UnitAI*>{a2};
    e2->state(UnitState::DIE);
    BattleRandom reference(5);
    // With E2 dead the candidates are E1 and E3, and keeping one means removing one with a single
    // draw: index 0 removes E1 and leaves E3, index 1 the reverse.
    const int removed = reference.Range(0, 2);
    EffectUtils::ReSearchAoeTargets(a1, AOEArchor::EnemeyRandom, nullptr, 1, hit);
    ASSERT_TRUE(hit.allTargets);
    EXPECT_EQ(field.Names(*hit.allTargets), removed == 0 ? "E3" : "E1");
    EXPECT_EQ(Draws(), reference.State());
    EffectUtils::ReSearchAoeTargets(a1, AOEArchor::EnemeyRandom, nullptr, 5, hit);
    EXPECT_EQ(field.Names(*hit.allTargets), "E1,E3") << "all the living ones when there are no more";
    EffectUtils::ReSearchAoeTargets(nullptr, AOEArchor::EnemeyRandom, nullptr, 1, hit);
    EXPECT_EQ(field.Names(*hit.allTargets), "E1,E3") << "no caster, no change";
}

// One row per condition: a unit state where it passes, one where it fails, and the draws.
TEST_F(DispatchTest, EachConditionPassesAndFails) {
    struct Case {
        int condition;
        float param;
        void (*pass)(UnitAI&, HitVO&);
        void (*fail)(UnitAI&, HitVO&);
    };
    auto none = [](UnitAI&, HitVO&) {};
    // Several rows sit next to the threshold to pin the comparison. Condition 10 at 0.5 passes
    // with 51 of 100 hp and fails with 50, so equality is not enough. Condition 18 passes when 20
    // damage takes 60 hp across the half, and fails from 40, already below it. Condition 30 with 2
    // passes at a count of 4 but fails at 0, so a count of zero does not qualify as a multiple.
    const Case cases[] = {
        {0, 0.5f, [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 20, h.damageVO.isDamaged = true; },
         [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 20; }},
        {1, 4.0f, [](UnitAI& u, HitVO&) { Legend(u, false), u.attackTotal = 4; },
         [](UnitAI& u, HitVO&) { Legend(u, true), u.attackTotal = 4; }},
        {2, 3.0f, [](UnitAI& u, HitVO&) { Legend(u, true), u.attackCountEx = 3; },
         [](UnitAI& u, HitVO&) { Legend(u, false), u.attackCountEx = 5; }},
        {3, 2.0f, [](UnitAI& u, HitVO&) { u.damageCount = 2; }, [](UnitAI& u, HitVO&) { u.damageCount = 3; }},
        {5, 50.0f, [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 20; },
         [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 5; }},
        {6, 2.0f, [](UnitAI& u, HitVO&) { Legend(u, true), u.attackAllTotalEx = 4; },
         [](UnitAI& u, HitVO&) { Legend(u, true), u.attackAllTotalEx = 3; }},
        {10, 0.5f, [](UnitAI& u, HitVO&) { u.hp = 51; }, [](UnitAI& u, HitVO&) { u.hp = 50; }},
        {11, 0.0f, none, nullptr},
        {12, 0.5f, [](UnitAI& u, HitVO& h) { u.hp = 40, h.damageVO.value = 1; },
         [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 1; }},
        {13, 2.0f, [](UnitAI& u, HitVO&) { u.AttackedTimes = 2; },
         [](UnitAI& u, HitVO&) { u.AttackedTimes = 1; }},
        {14, 2.0f, [](UnitAI& u, HitVO&) { u.SkillUseTime = 2; },
         [](UnitAI& u, HitVO&) { u.SkillUseTime = 3; }},
        {15, 2.0f, [](UnitAI& u, HitVO&) { u.AttackTimes = 3; },
         [](UnitAI& u, HitVO&) { u.AttackTimes = 1; }},
        {16, 7.0f, [](UnitAI& u, HitVO&) { Buffs(u, 7, 1); }, [](UnitAI& u, HitVO&) { Buffs(u, 8, 1); }},
        {17, 2.0f, [](UnitAI& u, HitVO&) { u.AttackedTimes = 2; },
         [](UnitAI& u, HitVO&) { u.AttackedTimes = 3; }},
        {18, 0.5f, [](UnitAI& u, HitVO& h) { u.hp = 60, h.damageVO.value = 20; },
         [](UnitAI& u, HitVO& h) { u.hp = 40, h.damageVO.value = 20; }},
        {19, 10.0f, [](UnitAI& u, HitVO&) { u.mp(11); }, [](UnitAI& u, HitVO&) { u.mp(10); }},
        {20, 10.0f, [](UnitAI& u, HitVO&) { u.mp(9); }, [](UnitAI& u, HitVO&) { u.mp(10); }},
        {21, 0.0f, [](UnitAI& u, HitVO& h) { u.hp = 10, h.caster->hp = 20; },
         [](UnitAI& u, HitVO& h) { u.hp = 30, h.caster->hp = 20; }},
        {22, 0.0f, [](UnitAI& u, HitVO& h) { u.hp = 30, h.caster->hp = 20; },
         [](UnitAI& u, HitVO& h) { u.hp = 10, h.caster->hp = 20; }},
        {26, 8.0f, [](UnitAI& u, HitVO&) { Buffs(u, 8, 3); }, [](UnitAI& u, HitVO&) { Buffs(u, 8, 1); }},
        {27, 9.0f, [](UnitAI& u, HitVO&) { Buffs(u, 8, 1); }, [](UnitAI& u, HitVO&) { Buffs(u, 9, 1); }},
        {30, 2.0f, [](UnitAI& u, HitVO&) { u.SkillUseTime = 4; },
         [](UnitAI& u, HitVO&) { u.SkillUseTime = 0; }},
        {31, 2.0f, [](UnitAI& u, HitVO&) { u.AttackedTimes = 4; },
         [](UnitAI& u, HitVO&) { u.AttackedTimes = 3; }},
        {32, 3.0f, [](UnitAI& u, HitVO&) { u.AttackTimes = 6; },
         [](UnitAI& u, HitVO&) { u.AttackTimes = 4; }},
        {33, 0.0f, nullptr, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        TriggerData trigger;
        trigger.condition = static_cast<TriggerCondition>(c.condition);
        trigger.param = c.param;
        trigger.param2 = 2.0f; // the stack count of HaveBuffNum
        DamageData effect;
        effect.trigger = &trigger;
        for (auto [set, expected] : {std::pair{c.pass, true}, std::pair{c.fail, false}}) {
            // A null setter marks an outcome the condition cannot have: 11 has no failing row and
            // 33 no passing one.
            if (set == nullptr) continue;
            // The hit is new for each probe, but e1 and a1 are reused and keep the counters, hp
            // and buffs of earlier rows. A new row must therefore set the values its condition
            // reads.
            HitVO probe;
            probe.caster = a1;
            // A maximum of 100 lets the hp values in the rows be read as percentages against
            // fractional parameters such as 0.5.
            e1->hpMax = 100.0;
            set(*e1, probe);
            const std::uint64_t before = Draws();
            EXPECT_EQ(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, probe, e1), expected);
            EXPECT_EQ(Draws(), before) << "only a chance draws";
        }
    }
}

TEST_F(DispatchTest, ALegendAwakensAtItsStepRowsCountAndIsMarked) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::AttackTotal;
    trigger.param = 4.0f;
    DamageData effect;
    effect.trigger = &trigger;
    Legend(*e1, false);
    e1->AsHero()->battleLegendStep = 2;
    // Stands in for the legend table: hero 3 at step 2 gives 6, which replaces the trigger's 4,
    // and other steps give 0, which leaves the 4 in force. So 4 attacks fail and 6 pass below.
    BattleUtility::legendStepAvatar = [](int heroId, int step) { return heroId == 3 && step == 2 ? 6 : 0; };
    e1->attackTotal = 4.0f;
    EXPECT_FALSE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1)) << "the row's count wins";
    // The mark is a side effect of a passing check, so a failed one must leave it unset.
    EXPECT_FALSE(e1->legendSkillCasterOnce);
    e1->attackTotal = 6.0f;
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1));
    EXPECT_TRUE(e1->legendSkillCasterOnce);
    e1->AsHero()->battleLegendStep = 1; // a row without an avatar change keeps the trigger's count
    EXPECT_EQ(EffectUtils::JudgeLegendStep(e1, trigger), 4.0f);
    // The hook is static, and without this later tests would still read this test's row.
    BattleUtility::legendStepAvatar = nullptr;
}

TEST_F(DispatchTest, StateTriggersReadTheStatesTheRunningBuffLays) {
    StateEffectData stun;
    stun.stateType = StateEffectType::Stunned;
    StateEffectData silence;
    silence.stateType = StateEffectType::Silence;
    BuffData record;
    record.uid = 4;
    // The null between the two states checks that the scan steps over empty entries and still
    // reaches Silence behind them.
    record.effects = {&stun, nullptr, &silence};
    Buff running(&record);
    struct Case {
        TriggerCondition condition;
        int statebits;
        bool plainKind;
        bool withBuff;
        bool expected;
    };
    // A state's bit is 1 shifted by its enum value. Bit 20 in the rows below matches neither state
    // of the buff: alone it fails, while together with the Silence bit it passes, so one shared
    // bit is enough.
    const int silenceBit = 1 << static_cast<int>(StateEffectType::Silence);
    const Case cases[] = {
        {TriggerCondition::StateRemove, silenceBit, false, true, true},
        {TriggerCondition::StateApply, silenceBit | 1 << 20, false, true, true},
        {TriggerCondition::StateApply, 1 << 20, false, true, false},
        {TriggerCondition::StateApply, silenceBit, true, true, false},
        {TriggerCondition::StateRemove, silenceBit, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.condition));
        StateTriggerData states;
        states.statebits = c.statebits;
        TriggerData plain;
        // Both operands are lvalues and the result is a reference to the base, so nothing is
        // copied or sliced and a StateTriggerData keeps its bits. The plain kind has no bits to
        // compare, and its row expects a failure.
        TriggerData& trigger = c.plainKind ? plain : states;
        trigger.condition = c.condition;
        DamageData effect;
        effect.trigger = &trigger;
        hit.hitBuff = c.withBuff ? &running : nullptr;
        EXPECT_EQ(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1), c.expected);
    }
}

TEST_F(DispatchTest, ABuffThatIsItsOwnCasterKeepsItsCoolDownPerUnit) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::NonCondition;
    trigger.cd = 1.0f;
    BuffData own;
    own.trigger = &trigger;
    own.targetMustBeCaster = true;
    BuffData credited;
    credited.trigger = &trigger;
    // The clock stands still here, so a second check against the same stored time must fail. For
    // the own record E1 and E2 each pass once, since the time is kept by the tested unit. For the
    // credited one E1's pass also blocks E2, since both share A1's time.
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, own, hit, e1));
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, own, hit, e2));
    EXPECT_FALSE(EffectUtils::CheckTrigger(EffectOccasion::Hit, own, hit, e1));
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, credited, hit, e1));
    EXPECT_FALSE(EffectUtils::CheckTrigger(EffectOccasion::Hit, credited, hit, e2)) << "kept by the caster";
}

TEST_F(DispatchTest, AChanceDrawsOncePerUnitAfterTheFilters) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::Propability;
    trigger.param = 0.5f;
    trigger.side = 1;
    TextEffectData effect; // starts nothing that draws
    effect.trigger = &trigger;
    effect.target = EffectTarget::AllTargets;
    hit.allTargets = std::vector<UnitAI*>{e1, a2, e3};
    hit.hasDamageVO = false;
    EffectUtils::PlayEffect(EffectOccasion::Hit, effect, hit);
    // E1 and E3 are on side 1 and draw once each, which makes the two draws.
    EXPECT_EQ(Draws(), After(2)) << "A2 is filtered out by its side before drawing";
    trigger.damageType = 0;
    hit.hasDamageVO = true;
    EffectUtils::PlayEffect(EffectOccasion::Hit, effect, hit);
    // Still two draws counted from the start, so this second play added none. A mask of 0 admits
    // no damage type, and the hit now carries damage for the mask to be tested on.
    EXPECT_EQ(Draws(), After(2)) << "a damage type outside the mask fails before drawing";
}

TEST_F(DispatchTest, ACoolDownOf2SecondsPassesAfter121StepsNotAfter120) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::NonCondition;
    trigger.cd = 2.0f;
    DamageData effect;
    effect.trigger = &trigger;
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1));
    // 2 seconds are 120 steps at 60 a second, and the cool-down ends only when more than that has
    // passed: 120 - 0 fails, 121 - 0 passes.
    field.clock->timeStamp += 120;
    // Tested on E2 to show that another target does not get round the time stored with A1.
    EXPECT_FALSE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e2))
        << "one time per caster and record";
    field.clock->timeStamp += 1;
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1));
    // The time is stored under the record's address and is that of the last pass. The failed check
    // at 120 did not restart the cool-down, or the one at 121 would have failed too.
    EXPECT_EQ(a1->AsHero()->lastCastTime.at(&effect), 121);
    TextEffectData text; // not kept by the caster: no cool-down
    text.trigger = &trigger;
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, text, hit, e1));
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, text, hit, e1));
}

TEST_F(DispatchTest, AUnitWithoutDeathEffectsDrawsNothingAtItsDeath) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::Propability;
    trigger.param = 1.0f;
    DamageData effect;
    effect.trigger = &trigger;
    // The state blocks the Die occasion alone, and ahead of the draw. With a chance of 1 the
    // trigger would otherwise pass, as the Hit check below does at the cost of one draw.
    static_cast<HeroUnit*>(e1)->effectState.SetState(StateEffectType::NoDeathEffect, nullptr);
    EXPECT_FALSE(EffectUtils::CheckTrigger(EffectOccasion::Die, effect, hit, e1));
    EXPECT_EQ(Draws(), After(0));
    EXPECT_TRUE(EffectUtils::CheckTrigger(EffectOccasion::Hit, effect, hit, e1));
    EXPECT_EQ(Draws(), After(1));
}

// Presentation records are trigger-tested and draw alike shown and headless; only their
// showing differs. A record of the occasion counts even when no unit passes.
TEST_F(DispatchTest, PresentationRecordsDrawAlikeShownAndHeadlessAndOnlyTheirShowingDiffers) {
    TriggerData trigger;
    trigger.condition = TriggerCondition::Propability;
    // The chance is still drawn although it cannot succeed, so this record accounts for the single
    // draw expected below and shows nothing.
    trigger.param = -1.0f; // never passes
    FxData visual;
    visual.trigger = &trigger;
    FxData shown;
    TextEffectData words;
    words.text = "ok";
    words.isBonus = true;
    const std::vector<EffectData*> records{&visual, &shown, &words};
    std::uint64_t draws[2];
    for (bool headless : {true, false}) {
        auto presenter = std::make_shared<RecordingPresenter>();
        // The headless round leaves its presenter uninstalled, so its counts must stay at zero.
        if (!headless) BattlePresenter::Use(presenter);
        BattleUtility::LogicOnly = headless;
        // Restarts the generator, so both rounds begin from the same state and their end states
        // can be compared.
        field.clock->ResetTimeStamp();
        EXPECT_TRUE(EffectUtils::PlayEffects(EffectOccasion::Hit, records, hit));
        draws[headless ? 0 : 1] = Draws();
        // One visual when shown, not two: the untriggered record appears, the one that failed its
        // trigger does not.
        EXPECT_EQ(presenter->Count("Visual"), headless ? 0 : 1);
        EXPECT_EQ(presenter->Count("PopUp"), headless ? 0 : 1);
        if (!headless) {
            EXPECT_TRUE(presenter->calls.back().ends_with("ok bonus")) << presenter->calls.back();
        }
        BattlePresenter::Use(nullptr);
    }
    BattleUtility::LogicOnly = false;
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(draws[0], After(1));
    // An empty list returns false, which tells a caller that no record belonged to the occasion.
    EXPECT_FALSE(EffectUtils::PlayEffects(EffectOccasion::Hit, {}, hit));
}

TEST_F(DispatchTest, ARecordWithoutAStartRoutineStartsNothingAndTheOthersStillPlay) {
    Core::Testing::LogCapture log;
    RandomEffectData unresolved; // no choices: it stays itself, which nothing starts
    unresolved.name = "Unresolved";
    HitbackData knockBack; // its owners use it; the dispatch has nothing to start
    knockBack.name = "KnockBack";
    knockBack.distance = 2.0f;
    DamageData damage;
    damage.factor = 1.0f;
    e2->hp = 100.0;
    // The damage comes last, so E2 losing hp proves that neither the two records without a start
    // routine nor the null entry stops the loop. The null is passed over silently: the two log
    // lines belong to the two named records.
    const std::vector<EffectData*> records{&unresolved, nullptr, &knockBack, &damage};
    EXPECT_TRUE(EffectUtils::PlayEffects(EffectOccasion::Hit, records, hit));
    EXPECT_EQ(log.Count("EffectStart doesn't ContainsKey"), 2);
    EXPECT_EQ(log.Count("effectName: Unresolved"), 1);
    EXPECT_EQ(log.Count("ContainsKey Vek.Module.Battle.HitbackData effectName: KnockBack"), 1);
    EXPECT_LT(e2->hp, 100.0);
}

} // namespace
} // namespace Vek::Module::Battle
