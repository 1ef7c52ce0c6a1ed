// The cast's phases in battle steps: zero durations still cost one step per entry and
// per countdown; repeated strikes follow the strike countdown; a channel holds for its
// strikes; a stun in HOLD leaves the use count as it was; other units are paused over
// the wind-up only. And the choice of the active skill and the refund of a broken PvP cast.

#include "../AiField.h"

#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/core/units/Behaviors.h"
#include "battle/core/world/IBattleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// These tests drive one cast of a shared skill record against a single target and check the battle
// step in which each phase begins and each strike lands. Cast builds a cast by hand from the
// record, and Run steps the battle while turning state changes and lost HP into a Trace that can
// be compared with fixed step numbers. Tests that need the surrounding battle put a small world
// into BattleUtility::battleSchedular, or a recording presenter into BattlePresenter, and take it
// out again at the end. The tests that start a hero's own skill go through CastDefaultSkill or
// CastSkill instead, where state, gauge and replay decide whether a cast comes about at all.
class CastTimingTest : public ::testing::Test {
protected:
    CastTimingTest() {
        caster = field.Add({"A1", 0, 1, 3});
        target = field.Add({"E1", 1, 2, 3, 1000, 1000});
        caster->attackTarget(target);
        record.repeat = 1;

        // Arming comes before any Cast, because Cast hands record.effects on to the skill it
        // builds.
        field.Arm(record);
    }
    // This goes round the hero's own casting rules: no gauge is spent, and currentSkill and
    // isCastingSkill are left alone. A test that needs the caster to know of the cast sets those
    // two itself. Each call makes a new object, so a test may call it once per case.
    SkillCastAI* Cast() {
        auto* skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        // The cast points at the fixture's record instead of owning a copy, so the tests write
        // durations, repeats and type into the record before they call Cast.
        skill->skillData = &record;
        skill->effects = record.effects;
        skill->isAttack = false;
        skill->Begin(target);
        return skill;
    }
    // Steps until the cast completes (at most the budget): the step of each state's entry
    // and of each strike, counted from 1.
    struct Trace {
        // Holds one step per state; a state entered twice in one run would keep the later step.
        std::map<SkillState, int> entered;
        // A step appears once for every HP point lost in it, so two strikes landing together list
        // the same step twice.
        std::vector<int> strikes;
    };
    Trace Run(SkillCastAI* skill, int budget = 600) {
        return Run(
            skill, [this] { field.stepper.Step(); }, budget);
    }
    // The way to step is a parameter so that the same measurement serves both the plain stepper
    // and a BattleWorld walk. Steps are counted from this call and not from Begin: on a cast
    // already under way, step 1 is the first one taken here.
    Trace Run(SkillCastAI* skill, const std::function<void()>& stepOnce, int budget = 600) {
        Trace trace;
        // Starting from the target's present HP lets runs follow each other without healing it in
        // between.
        double hp = target->hp;
        for (int step = 1; step <= budget && !trace.entered.count(SkillState::COMPLETE); ++step) {
            const SkillState before = skill->lastState();
            stepOnce();
            // The first step is recorded even without a change of state, so the state the run
            // starts in has an entry too. For a fresh cast that is PRE at 1.
            if (skill->lastState() != before || step == 1) trace.entered[skill->lastState()] = step;
            // Relies on a strike costing one HP. If the target falls from 1000 to 998 in step 8,
            // the loop runs twice and adds 8 twice; a step without damage adds nothing.
            for (; hp > target->hp; hp -= 1.0) trace.strikes.push_back(step);
        }
        return trace;
    }

    AiField field;
    SkillData record;
    UnitAI* caster = nullptr;
    UnitAI* target = nullptr;
};

TEST_F(CastTimingTest, PhasesAndStrikesFallOnTheirSteps) {
    struct Case {
        const char* name;
        SkillType type;
        int repeat;
        float repeatCd, pre, hold, post;
        // Expected steps, counted from 1 as in Trace; PRE has no column because it is expected at
        // step 1 in each case.
        int holdAt, postAt, completeAt;
        std::vector<int> strikes;
    };
    // With 60 steps to the second, a repeatCd of 0.5 puts strikes 30 steps apart: 3, 33, 63. In
    // the second row the 0.2 s hold is only 12 steps, yet POST waits for the last strike at 63 and
    // comes at 65. In the channel the last strike is at 183 but POST comes at 274, which fits a
    // hold of 4 x 1.0 s plus 0.5 s: 270 steps of countdown after the entry at 3, then the step
    // that enters POST.
    const Case cases[] = {
        {"zero durations", SkillType::INSTANT, 1, 0.5f, 0, 0, 0, 3, 5, 7, {3}},
        {"repeat 3 at 0.5", SkillType::INSTANT, 3, 0.5f, 0, 0.2f, 0, 3, 65, 67, {3, 33, 63}},
        {"a channel holds for its strikes",
         SkillType::GUIDE,
         4,
         1.0f,
         0,
         0.5f,
         0,
         3,
         274,
         276,
         {3, 63, 123, 183}},
    };
    for (const Case& c : cases) {
        record.type = c.type;
        record.repeat = c.repeat;
        record.repeatCd = c.repeatCd;
        record.tAtkPre = c.pre;
        record.tAtkHold = c.hold;
        record.tAtkPost = c.post;
        target->hp = 1000.0;
        const Trace trace = Run(Cast());
        EXPECT_EQ(trace.entered.at(SkillState::PRE), 1) << c.name;
        EXPECT_EQ(trace.entered.at(SkillState::HOLD), c.holdAt) << c.name;
        EXPECT_EQ(trace.entered.at(SkillState::POST), c.postAt) << c.name;
        EXPECT_EQ(trace.entered.at(SkillState::COMPLETE), c.completeAt) << c.name;
        EXPECT_EQ(trace.strikes, c.strikes) << c.name;
    }
}

// The battle's walk passes over an idle cast until it is used again; begun again after
// idling there, it falls on the steps it falls on when every unit is stepped.
TEST_F(CastTimingTest, ACastBegunAgainAfterIdlingInTheWorldsWalkKeepsItsSteps) {
    BattleWorld world; // not on an object: it only walks the field's units
    // One battle step as the world takes it: the unit list is brought up to date first, so that
    // Forward walks the units that exist now, a newly made cast included.
    const auto walk = [&world] {
        world.SyncUnitAI();
        world.Forward();
    };
    record.tAtkPre = 0.1f;
    record.tAtkHold = 0.2f;
    record.tAtkPost = 0.1f;
    record.repeat = 2;
    record.repeatCd = 0.1f;
    SkillCastAI* skill = Cast();
    // The reference run, made with the plain stepper; the walked runs below must give the same
    // steps, whatever those are.
    const Trace stepped = Run(skill);
    // Half a second of walking after completion gives the cast time to fall idle, which the two
    // checks below confirm before it is begun again.
    for (int i = 0; i < 30; ++i) walk();
    EXPECT_TRUE(skill->Dozing());
    EXPECT_EQ(skill->lastFrameState, SkillState::COMPLETE);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        skill->Begin(target);
        const Trace walked = Run(skill, walk);
        EXPECT_EQ(walked.entered, stepped.entered);
        EXPECT_EQ(walked.strikes, stepped.strikes);
        // Run stops in the very step that reaches COMPLETE, so this walk puts one more step
        // between the completion and the next Begin.
        walk();
    }
    // Two walks stay well inside the wind-up of 0.1 s, or 6 steps. The stun must then find PRE in
    // lastFrameState and not the COMPLETE left by the previous run, because JudgePvPMp decides the
    // refund by that field.
    skill->Begin(target);
    walk();
    walk();
    skill->Stun();
    EXPECT_EQ(skill->lastFrameState, SkillState::PRE) << "a break's refund sees the wind-up";
}

TEST_F(CastTimingTest, AStunInHoldReportsTheBreakAndKeepsTheUseCount) {
    record.Active = true;
    record.tAtkHold = 1.0f;
    // The undisturbed cast goes first and shows that a completed cast does count as one use; the
    // zero after a stun therefore means something.
    for (bool stunned : {false, true}) {
        caster->SkillUseTime = 0;
        SkillCastAI* skill = Cast();
        // Cast does not register the skill with its caster, so both marks are set by hand;
        // otherwise there would be no casting flag for the stun to clear.
        caster->currentSkill(skill);
        caster->isCastingSkill = true;
        // With no wind-up, HOLD is entered in step 3, and its 1.0 s leaves the cast there for the
        // stun.
        field.stepper.Steps(3);
        ASSERT_EQ(skill->lastState(), SkillState::HOLD);
        if (stunned) {
            skill->Stun();
            EXPECT_FALSE(caster->isCastingSkill) << "the break is reported at once";
            EXPECT_TRUE(skill->broken);
        }
        // The stunned cast is also run on, so that a use counted late, on the way to COMPLETE,
        // would be noticed.
        Run(skill);
        EXPECT_EQ(caster->SkillUseTime, stunned ? 0 : 1);
    }
}

TEST_F(CastTimingTest, AnEnlargedCasterIsShownBackOnceHoweverItsCastEnds) {
    record.enlargeCaster = true;
    record.tAtkHold = 1.0f;
    auto shown = std::make_shared<RecordingPresenter>();
    // Use returns the presenter it replaces, which is kept and put back at the end so that later
    // tests do not record into this one.
    auto previous = BattlePresenter::Use(shown);
    for (bool stunned : {false, true}) {
        SCOPED_TRACE(stunned ? "stunned" : "completed");
        shown->calls.clear();
        SkillCastAI* skill = Cast();
        caster->currentSkill(skill);
        caster->isCastingSkill = true;
        field.stepper.Steps(3);
        ASSERT_EQ(skill->lastState(), SkillState::HOLD);
        if (stunned) skill->Stun();
        Run(skill);
        const auto back = std::count_if(
            shown->calls.begin(), shown->calls.end(),
            [](const std::string& call) { return call.starts_with("Enlarge") && call.ends_with("off"); });
        // Two calls in all, one of them ending in "off": the caster is enlarged once and shown
        // back once. For the stunned cast this also rules out a second showing back when Run takes
        // it on after the break.
        EXPECT_EQ(shown->Count("Enlarge"), 2);
        EXPECT_EQ(back, 1);
    }
    BattlePresenter::Use(previous);
}

// The recovery shows the record's post action, unless the caster's figure is in the middle of
// a hurt reaction, which plays out first.
TEST_F(CastTimingTest, TheRecoveryShowsItsActionUnlessTheFigureIsHurt) {
    record.tAtkPost = 0.5f;
    record.actionPost = "recover";
    auto shown = std::make_shared<RecordingPresenter>();
    auto previous = BattlePresenter::Use(shown);
    for (const std::string before : {"idle", "hurt"}) {
        SCOPED_TRACE(before);
        SkillCastAI* skill = Cast();
        // After two steps the cast is still in its wind-up, as HOLD begins in step 3, so the
        // figure's action is set well before the recovery looks at it.
        field.stepper.Steps(2);
        shown->AvatarAction(*caster, before);
        // Clearing drops the action just set and whatever the cast has shown so far, leaving only
        // calls made from here on to be counted.
        shown->calls.clear();
        Run(skill);
        const std::string post = "AvatarAction " + std::to_string(caster->uniqueId) + " recover";
        EXPECT_EQ(std::count(shown->calls.begin(), shown->calls.end(), post), before == "hurt" ? 0 : 1);
    }
    BattlePresenter::Use(previous);
}

TEST_F(CastTimingTest, TheAttackCoolDownStandsStillWhileACastRunsAndSilenceRefusesCasts) {
    record.tAtkPre = 0.5f;
    caster->state(UnitState::COMBAT);
    caster->behaviorMaster->ChangeBehavior<Combat>();
    caster->attackCd(1.0);
    caster->currentSkill(Cast());
    // Ten steps are a third of the 0.5 s wind-up, so the cast is surely still running when the
    // cool-down is read.
    field.stepper.Steps(10);
    EXPECT_EQ(caster->attackCd(), 1.0) << "the cast is winding up";
    Run(static_cast<SkillCastAI*>(caster->currentSkill()));
    // The caster lets go of a completed cast in its own step, so one more is taken after Run
    // before currentSkill is read.
    field.stepper.Step();
    EXPECT_EQ(caster->currentSkill(), nullptr) << "the completed cast is let go";
    EXPECT_LT(caster->attackCd(), 1.0);

    HeroAI* hero = caster->AsHero();
    field.records.front().skillData = &record;
    static_cast<HeroUnit*>(hero)->effectState.SetState(StateEffectType::Silence, nullptr);
    // A full gauge rules out a lack of energy as the reason for the refusal, which leaves the
    // silence.
    hero->mp(hero->mpMax);
    EXPECT_EQ(hero->CastDefaultSkill(), nullptr);
    EXPECT_FALSE(hero->IsCasting());
    EXPECT_EQ(hero->mp(), hero->mpMax) << "a refused cast spends nothing";
}

// A world that stops nothing and only writes down what it is asked. Pause ids count up from 1, so
// the list of resumed ids tells which pause was released and in what order.
class PausingWorld : public IBattleWorld {
public:
    int PauseBattle(int, bool) override { return 0; }
    void ResumeBattle(int, int) override {}
    bool IsBattling() const override { return true; }
    int PauseAllUnits(bool, const std::vector<BaseAI*>& excepts) override {
        exceptions = excepts;
        return ++pauses;
    }
    void ResumeUnits(int id) override { resumed.push_back(id); }
    BattleVO* Record() const override { return &record; }
    // Mutable because Record is const but hands out a pointer through which casts add and remove
    // themselves.
    mutable BattleVO record;
    int pauses = 0;
    std::vector<BaseAI*> exceptions;
    std::vector<int> resumed;
};

TEST_F(CastTimingTest, OtherUnitsArePausedOverTheWindUpOnly) {
    PausingWorld world;
    BattleUtility::battleSchedular = &world;
    record.tAtkPre = 0.1f;
    SkillCastAI* skill = Cast();
    // Setting this after Begin is still in time, since the pause is taken in the cast's first
    // step, when it enters PRE.
    skill->pauseOthersAI = true;
    field.stepper.Step();
    EXPECT_EQ(world.pauses, 1);
    EXPECT_EQ(world.exceptions, (std::vector<BaseAI*>{caster, skill}));
    EXPECT_TRUE(world.resumed.empty());
    EXPECT_EQ(world.record.skillAICounter, std::vector<SkillAI*>{skill})
        << "the record counts the pausing cast";
    const Trace trace = Run(skill);
    EXPECT_EQ(world.resumed, std::vector<int>{1}) << "released when HOLD begins";
    EXPECT_EQ(world.pauses, 1);
    EXPECT_TRUE(world.record.skillAICounter.empty());

    SkillCastAI* dropped = Cast();
    dropped->pauseOthersAI = true;
    field.stepper.Step();
    EXPECT_EQ(world.record.skillAICounter, std::vector<SkillAI*>{dropped});
    // Destroyed after one step of a 6-step wind-up, the cast never reaches HOLD, where the pause
    // is normally released. Its going must release pause 2 itself, or the other units would stand
    // still for good.
    Engine::Object::DestroyImmediate(dropped->GetGameObject());
    EXPECT_EQ(world.resumed, (std::vector<int>{1, 2})) << "a cast gone during PRE releases its pause";
    EXPECT_TRUE(world.record.skillAICounter.empty()) << "a cast gone during PRE leaves the record";

    SkillCastAI* broken = Cast();
    broken->pauseOthersAI = true;
    field.stepper.Step();
    broken->ForceComplete(true);
    EXPECT_EQ(world.resumed, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(world.record.skillAICounter.empty()) << "a broken cast leaves the record";
    // The world is a local of this test, so the global pointer is cleared before it goes out of
    // scope.
    BattleUtility::battleSchedular = nullptr;
}

// A pause holds the unit whole: its own step and its casts stand still until it is resumed.
TEST_F(CastTimingTest, APausedUnitsCastAndStepStandStillUntilItIsResumed) {
    record.tAtkPre = 0.5f;
    HeroAI* hero = caster->AsHero();
    SkillCastAI* cast = Cast();
    caster->currentSkill(cast);
    field.stepper.Steps(5);
    hero->getMpTimer = 1.0f; // the kill-reward wait, counted by the hero's own step
    // The timer is written straight into its field, so the hero is woken by hand; a hero left
    // dozing could pass over the countdown, and the last check needs it to run.
    hero->Wake();
    const float left = cast->skillPreCd();
    caster->Pause();
    // Sixty steps are longer than the whole 30-step wind-up and as long as the 1.0 s timer, so
    // anything still counting during the pause would show clearly.
    field.stepper.Steps(60);
    EXPECT_EQ(cast->skillPreCd(), left) << "the wind-up stands while its caster is paused";
    EXPECT_EQ(cast->state(), SkillState::PRE);
    EXPECT_EQ(hero->getMpTimer, 1.0f);
    caster->Resume();
    caster->Resume(); // a second resume changes nothing
    const Trace trace = Run(cast);
    EXPECT_TRUE(trace.entered.count(SkillState::COMPLETE));
    EXPECT_EQ(trace.strikes.size(), 1u);
    EXPECT_LT(hero->getMpTimer, 1.0f);
}

// A world in its fight that replays or not.
class ReplayingWorld : public IBattleWorld {
public:
    int PauseBattle(int, bool) override { return 0; }
    void ResumeBattle(int, int) override {}
    bool IsBattling() const override { return true; }
    bool IsReplay() const override { return replay; }
    bool replay = false;
};

TEST_F(CastTimingTest, AnActiveSkillNeedsTheFightAndAFullGaugeExceptInAReplay) {
    ReplayingWorld world;
    BattleUtility::battleSchedular = &world;
    HeroAI* hero = caster->AsHero();
    field.records.front().skillData = &record;
    // The side is a unit of its own, turned by 90 degrees, so that a hero who takes over its
    // facing can be told from one left at 0.
    hero->legion = Engine::GameObject::Create("side")->AddComponent<UnitAI>();
    hero->legion->GetGameObject()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    struct Case {
        bool replay;
        UnitState state;
        // Points missing from a full gauge: 0 is full, 1 is just short of it.
        double shortOfFull;
        bool casts;
    };
    const Case cases[] = {
        {false, UnitState::COMBAT, 1.0, false}, // one point short: a touch on the head casts nothing
        {false, UnitState::SEARCH, 0.0, false},
        {false, UnitState::COMBAT, 0.0, true},
        {true, UnitState::SEARCH, 1.0, true}, // a replay casts and puts the unit into the fight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        world.replay = c.replay;
        hero->state(c.state);
        hero->mp(hero->mpMax - c.shortOfFull);
        SkillAI* cast = hero->CastDefaultSkill();
        EXPECT_EQ(cast != nullptr, c.casts);
        EXPECT_EQ(hero->IsCasting(), c.casts);
        // A cast empties the gauge whatever was in it, even in the replay row that starts one
        // point short; a refused cast leaves it as it was.
        EXPECT_EQ(hero->mp(), c.casts ? 0.0 : hero->mpMax - c.shortOfFull);
        EXPECT_EQ(hero->GetGameObject()->LocalEulerAngles().y, c.casts ? 90.0f : 0.0f)
            << "it faces its side's way";
        if (c.casts) {
            EXPECT_EQ(hero->state(), UnitState::COMBAT);
        }
        // The cast is ended and the hero turned back to 0, so the next case starts with no cast
        // running and a facing that can again show a change.
        if (cast != nullptr) cast->ForceComplete(false);
        hero->GetGameObject()->SetLocalEulerAngles({});
    }
    BattleUtility::battleSchedular = nullptr;
}

TEST_F(CastTimingTest, TheCompletionOfTheFirstMainCastIsToldOnce) {
    HeroAI* hero = caster->AsHero();
    field.records.front().skillData = &record;
    int casts = 0;
    int firsts = 0;
    hero->OnSkillCast.AddListener([&casts] { ++casts; });
    hero->OnFirstSkillComplete.AddListener([&firsts](UnitAI*) { ++firsts; });
    for (int round = 0; round < 2; ++round) {
        hero->state(UnitState::COMBAT);
        // The gauge is filled again in each round because the previous cast emptied it, and
        // outside a replay a short gauge would refuse the second cast.
        hero->mp(hero->mpMax);
        auto* active = static_cast<SkillCastAI*>(hero->CastDefaultSkill());
        ASSERT_NE(active, nullptr) << round;
        ASSERT_TRUE(hero->IsCasting()) << round;
        // Before the completion the count is 0 in the first round and already 1 in the second,
        // from the first cast. After it the count is 1 both times, so the second completion adds
        // nothing.
        EXPECT_EQ(firsts, 0 + round) << "told at the completion, not the start";
        Run(active);
        EXPECT_EQ(firsts, 1) << round;
    }
    EXPECT_EQ(casts, 2);
    EXPECT_EQ(hero->skillCastCount, 2);
}

// The unit's active skill is a cast of its own each time: the record's effects and the
// unit's extra skill effects strike, the object is named after the record under the
// battle's root, takes the unit's pause of the others, and goes when it completes.
TEST_F(CastTimingTest, ADefaultCastIsAFreshCastOfTheRecordThatStrikesAndGoes) {
    HeroAI* hero = caster->AsHero();
    record.name = "Sweep";
    field.records.front().skillData = &record;
    DamageData extra = field.strike;
    // A copy of the field's strike, so it takes one HP just as the record's own does; together
    // they make the 2.0 checked below.
    hero->extraSkillEffects = std::vector<EffectData*>{&extra};
    hero->pauseOthersAI = true;
    std::vector<SkillAI*> casts;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        hero->state(UnitState::COMBAT);
        hero->mp(hero->mpMax);
        auto* cast = static_cast<SkillCastAI*>(hero->CastDefaultSkill());
        ASSERT_NE(cast, nullptr);
        casts.push_back(cast);
        EXPECT_EQ(hero->currentSkill(), cast);
        EXPECT_EQ(cast->GetGameObject()->Name(), "Sweep");
        EXPECT_EQ(cast->GetGameObject()->Parent(), BattleUtility::BattleObject());
        EXPECT_TRUE(cast->pauseOthersAI);
        const double before = target->hp;
        const Trace trace = Run(cast);
        ASSERT_TRUE(trace.entered.count(SkillState::COMPLETE));
        EXPECT_EQ(before - target->hp, 2.0) << "the record's strike and the extra one";
        EXPECT_TRUE(BaseAI::IsNothing(cast)) << "a cast of its own goes at completion";
    }
    // Only the addresses are compared: both casts are gone by now and must not be followed.
    EXPECT_NE(casts[0], casts[1]);
}

// A main cast needs a fighting unit with a full gauge, except in a replay, which casts
// where the record says; the caster then fights and faces the way its legion faces.
TEST_F(CastTimingTest, AReplayCastsOnAnEmptyGaugeAndTheCasterFacesItsLegion) {
    ReplayingWorld world;
    BattleUtility::battleSchedular = &world;
    auto* legion = Engine::GameObject::Create("legion")->AddComponent<UnitAI>();
    legion->GetGameObject()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    HeroAI* hero = caster->AsHero();
    hero->legion = legion;
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "live");
        world.replay = replay;
        // Empty gauge and idle unit: a live cast is refused, while the replay ignores both. The
        // live case goes first, so the hero has not yet been put into the fight by a cast.
        hero->mp(0.0);
        hero->state(UnitState::IDLE);
        SkillAI* cast = hero->CastSkill(&record, false, 0, false, false, nullptr);
        EXPECT_EQ(cast != nullptr, replay);
        if (cast == nullptr) continue;
        EXPECT_EQ(hero->state(), UnitState::COMBAT);
        EXPECT_EQ(hero->GetGameObject()->LocalEulerAngles(), (Engine::Vector3{0.0f, 180.0f, 0.0f}));
    }
    BattleUtility::battleSchedular = nullptr;
}

// The rules in order: violet on full energy; the extra skill for a legend who has it unlocked and
// is not red; red from step 12 on; otherwise the normal skill. The four records stay empty because
// only their addresses are compared.
TEST(SkillChoiceTest, TheFirstRuleThatHoldsChoosesTheActiveSkill) {
    SkillData normal, extra, red, violet;
    HeroData record;
    record.skillData = &normal;
    record.skillDataEx = &extra;
    record.skillDataRed = &red;
    record.skillViolet = &violet;
    struct Case {
        bool violet, fullEnergy, legend, unlocked, red;
        int step;
        const SkillData* expected;
    };
    // Rows fill the flags by position: violet, fullEnergy, legend, unlocked, red, then the step.
    // The last two differ only in the step, 11 against 12, and pin the limit from both sides.
    const Case cases[] = {
        {true, true, true, true, true, 12, &violet},     // violet on full energy wins over all
        {true, false, false, false, false, 0, &normal},  // not full
        {false, false, true, true, false, 0, &extra},    // legend with its extra skill unlocked
        {false, false, true, false, false, 0, &normal},  // locked
        {false, false, true, true, true, 12, &red},      // a red legend skips the extra skill
        {false, false, false, false, true, 11, &normal}, // red at step 11
        {false, false, false, false, true, 12, &red},    // red at step 12
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            HeroAI::ChooseActiveSkill(record, c.violet, c.fullEnergy, c.legend, c.unlocked, c.red, c.step),
            c.expected);
}

// A refund needs all of these at once: a break, no strike made, a target that is not the lord, a
// PvP fight, and a last frame of PRE or IDLE.
TEST(PvPRefundTest, OnlyAPvPCastBrokenInItsWindUpGivesTheGaugeBack) {
    SkillAI cast;
    struct Case {
        bool isBreak, struck, targetIsLord, pvp;
        SkillState lastFrame;
        bool refund;
    };
    // The first row is the refund, and each later row changes exactly one of its values, so a
    // failure points to the condition that went wrong. IDLE is the one change that keeps the
    // refund.
    const Case cases[] = {
        {true, false, false, true, SkillState::PRE, true},
        {true, false, false, true, SkillState::IDLE, true},
        {true, false, false, true, SkillState::HOLD, false},
        {false, false, false, true, SkillState::PRE, false},
        {true, true, false, true, SkillState::PRE, false},
        {true, false, true, true, SkillState::PRE, false},
        {true, false, false, false, SkillState::PRE, false},
    };
    for (const Case& c : cases) {
        cast.lastFrameState = c.lastFrame;
        EXPECT_EQ(HeroAI::JudgePvPMp(c.isBreak, c.struck, c.targetIsLord, c.pvp, &cast), c.refund);
    }
    EXPECT_FALSE(HeroAI::JudgePvPMp(true, false, false, true, nullptr)) << "no cast, nothing to refund";
}

} // namespace
} // namespace Vek::Module::Battle
