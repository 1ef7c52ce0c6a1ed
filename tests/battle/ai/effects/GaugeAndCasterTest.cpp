// The gauge lock and its release, the lord's gauge gain for either side, the legend
// awakening (shown: its growth and its visual on extra attacks), and the caster effect: one draw per start at
// probability 0 and 1, the forked copy at the target, the buff's caster standing in for a gone source, and
// the cast at the target of a strike that came from a wave.

#include "../AiField.h"

#include "battle/ai/effects/CasterEffect.h"
#include "battle/ai/effects/DamageEffect.h"
#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/effects/FxEffect.h"
#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/BundleAudioData.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/world/BattleRandom.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/HitVO.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

// Plays gauge, awakening, visual and caster effects on a small two-sided field and checks what
// they leave on the units. The fixture places two heroes and a lord on side 0 and one hero and a
// lord on side 1, then links each side through a legion, which effects use to find units. Most
// tests fill in a record, pass it to EffectUtils::PlayEffect with the shared hit of A1 on E1, and
// read gauges, flags, listeners or new cast objects. BattleUtility's settings and the presenter
// are global, so a test that changes them puts them back before it ends.
class GaugeAndCasterTest : public ::testing::Test {
protected:
    GaugeAndCasterTest() {
        // The order of adding matters: A1 owns the front record and E1 owns records[2], and later
        // tests write to those records by position.
        a1 = field.Add({"A1", 0, 1, 3});
        a2 = field.Add({"A2", 0, 1, 4, 100.0, 100.0, 100.0});
        e1 = field.Add({"E1", 1, 5, 3});
        lordA = field.Add({"LordA", 0, 0, 0});
        lordB = field.Add({"LordB", 1, 7, 7});
        for (UnitAI* unit : {a1, a2}) unit->master = lordA;
        e1->master = lordB;
        // The sides' legions see their own heroes and the other side's.
        for (int side : {0, 1}) {
            UnitAI* legion = legions[side] = Engine::GameObject::Create(side == 0 ? "LegionA" : "LegionB")
                                                 ->AddComponent<ControlledUnit<UnitAI>>();
            legion->side = side;
            legion->alliances = side == 0 ? field.sideA : field.sideB;
            legion->enemies = side == 0 ? field.sideB : field.sideA;
            // The back link lets an effect go from the hit's caster to its side; the gauge lock
            // finds no hero once it is cut.
            for (UnitAI* unit : legion->alliances) unit->legion = legion;
        }
        hit.caster = a1;
        hit.mainTarget = e1;
        field.stepper.Step();
    }
    // The cast objects made since the field was set up, by their caster's name.
    std::vector<std::string> Casts() {
        std::vector<std::string> out;
        // Casts that count as nothing are left out, so the list runs empty when the casts have
        // ended, which the forked copy test waits for.
        for (BaseAI* unit : BaseAI::AllUnits)
            if (auto* cast = dynamic_cast<SkillCastAI*>(unit); cast && !BaseAI::IsNothing(cast))
                out.push_back(cast->caster->GetGameObject()->Name());
        return out;
    }
    // Counts generator outputs and not calls: the state is noted first, and the clock's generator
    // is then asked how many outputs lie between that state and the present one.
    int DrawsOf(const std::function<void()>& run) {
        const std::uint64_t before = field.clock->BattleRandom->State();
        run();
        return field.OutputsSince(before);
    }

    AiField field;
    HeroAI *a1, *a2, *e1, *lordA, *lordB;
    UnitAI* legions[2] = {};
    HitVO hit;
};

TEST_F(GaugeAndCasterTest, AGaugeLockAtZeroHoldsTheGaugeUntilAPositiveLockReleasesIt) {
    LockGauseEffectData lock;
    lock.target = EffectTarget::Caster;
    // The caster of the hit is A1, yet A2 is the one locked: the hero is picked by id from the
    // side the record names, not taken from the hit.
    lock.heroId = a2->heroId;
    lock.heroside = 0;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_TRUE(a2->isMpLocked);
    for (double change : {-40.0, 25.0}) a2->ChangeGauge(change);
    EXPECT_EQ(a2->mp(), 100.0) << "neither loss nor gain while locked";
    // Setting the gauge directly gets past the lock, which holds back ChangeGauge only. It gives
    // the release a known start: 20 plus the record's 30 makes the 50 checked below.
    a2->mp(20.0);
    lock.mp = 30.0;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_FALSE(a2->isMpLocked);
    EXPECT_EQ(a2->mp(), 50.0);

    Core::Testing::LogCapture log;
    // No hero on the field has this id, so the effect logs its message and changes nobody. The
    // capture began just above, so the counts cover this call and those after it.
    lock.heroId = 999;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_EQ(log.Count("You didn't have an availiable target! "), 1);
    // For a lord the side alone decides. The hero id is still 999 here and does not get in the
    // way.
    lock.target = EffectTarget::Master;
    lock.heroside = 1;
    lock.mp = 0.0f;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_TRUE(lordB->isMpLocked) << "the other side's lord, found through the enemies";
    lock.heroside = 0;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_TRUE(lordA->isMpLocked) << "the caster's own lord";

    lock.target = EffectTarget::Caster;
    lock.heroId = a2->heroId;
    a2->isMpLocked = false;
    // The id is valid again, so the cut legion link is the one thing that makes this lookup fail,
    // and it logs the same message as an unknown id.
    a1->legion = nullptr;
    EffectUtils::PlayEffect(EffectOccasion::Hit, lock, hit);
    EXPECT_FALSE(a2->isMpLocked) << "a caster without a legion finds no hero";
    EXPECT_EQ(log.Count("You didn't have an availiable target! "), 2);
}

TEST_F(GaugeAndCasterTest, TheLordGaugeGainGoesToTheCastersOrTheTargetsLord) {
    MasterMpChangeData gain;
    gain.addMp = 15.0f;
    // The target setting does not steer the gain. With E1 as main target the first 15 still reach
    // LordA, and the 7 reach LordB only after masterState names the enemy lord.
    gain.target = EffectTarget::MainTarget;
    EffectUtils::PlayEffect(EffectOccasion::Hit, gain, hit);
    gain.masterState = MasterType::EnemyMaster;
    gain.addMp = 7.0f;
    EffectUtils::PlayEffect(EffectOccasion::Hit, gain, hit);
    EXPECT_EQ(lordA->mp(), 15.0);
    EXPECT_EQ(lordB->mp(), 7.0);
}

// A basic attack gains the gauge before it is heard, and none while ImmuneAttackMP holds.
TEST_F(GaugeAndCasterTest, ABasicAttackGainsItsGaugeFirstAndNoneUnderImmuneAttackMP) {
    field.records.front().mpAtk = 10.0f;
    a1->mpAddAtk = 5.0;
    // Starts at a value no gauge takes here, so a listener that is not called shows. In the second
    // case a silent listener would leave 15 behind, which is not the 0 checked for.
    double heard = -1.0;
    a1->OnAttack.AddListener([&heard, this](UnitAI*) { heard = a1->mp(); });
    struct Case {
        bool immune;
        double gained;
    };
    // The immune case has to come last, because nothing clears its state afterwards. Without
    // immunity the gain is the record's 10 plus the unit's own 5, so 15.
    for (const Case c : {Case{false, 15.0}, Case{true, 0.0}}) {
        SCOPED_TRACE(c.immune);
        auto& states = static_cast<HeroUnit*>(a1)->effectState;
        if (c.immune) states.SetState(StateEffectType::ImmuneAttackMP, nullptr);
        // Gauge, cooldown and skill state are all put back, or the second Attack could be refused
        // because of the first. The skill may not exist yet on the first pass, hence the null
        // check.
        a1->mp(0.0);
        a1->attackCd(0.0);
        if (a1->attackAIBase != nullptr) a1->attackAIBase->state(SkillState::IDLE);
        ASSERT_TRUE(a1->Attack(e1));
        EXPECT_EQ(a1->mp(), c.gained);
        EXPECT_EQ(heard, c.gained) << "the attack is heard with its gauge gained";
    }
}

TEST_F(GaugeAndCasterTest, OnlyALegendHeroAwakensAndItsNextAttackIsTheExtraOne) {
    LegendData legend;
    // Headless mode keeps the awakening to its two flags: nothing is attached to OnAfterAttack, so
    // there is no visual to follow later attacks.
    BattleUtility::LogicOnly = true;
    e1->buffContainer = e1->GetGameObject()->AddComponent<BuffContainer>();
    EffectUtils::PlayEffect(EffectOccasion::Hit, legend, hit);
    EXPECT_FALSE(e1->isAwake);
    e1->isLegend = true;
    EffectUtils::PlayEffect(EffectOccasion::Hit, legend, hit);
    EXPECT_TRUE(e1->isAwake);
    EXPECT_TRUE(e1->isTriggerAttackEx);
    EXPECT_EQ(e1->OnAfterAttack.ListenerCount(), 0u) << "headless the awakening is its flags alone";
    BattleUtility::LogicOnly = false;
    SkillData base, extra;
    // Both the basic and the extra attack are given a skill, so the choice between them shows in
    // attackAI. The flag left by the awakening picks the extra one and is used up by it.
    e1->attackAIBase = e1->GetGameObject()->AddComponent<SkillAI>();
    e1->attackAIBase->skillData = &base;
    e1->attackAIEx = e1->GetGameObject()->AddComponent<SkillAI>();
    e1->attackAIEx->skillData = &extra;
    ASSERT_TRUE(e1->Attack(a1));
    EXPECT_EQ(e1->attackAI, e1->attackAIEx);
    EXPECT_FALSE(e1->isTriggerAttackEx) << "one extra attack per awakening trigger";
}

TEST_F(GaugeAndCasterTest, ShownAnAwakenedLegendGrowsAndShowsItsVisualWhileItsNextAttackIsTheExtraOne) {
    auto presenter = std::make_shared<RecordingPresenter>();
    const std::shared_ptr<IBattlePresenter> previous = BattlePresenter::Use(presenter);
    e1->isLegend = true;
    e1->buffContainer = e1->GetGameObject()->AddComponent<BuffContainer>();
    e1->buffContainer->unitAI = e1;
    // The three values differ from each other, so a swapped argument would show in the recorded
    // call, where to_string prints each with six decimals.
    field.records[2].awakeScaleFactor = 1.25f;
    field.records[2].awakeScaleTime = 0.3f;
    field.records[2].awakeDelayTime = 0.5f;
    FxData look;
    look.name = "AwakeLook";
    LegendData legend;
    legend.fxData = &look;
    EffectUtils::PlayEffect(EffectOccasion::Hit, legend, hit);
    ASSERT_EQ(presenter->Count("TweenScale"), 1);
    EXPECT_EQ(presenter->calls[0],
              "TweenScale " + std::to_string(e1->uniqueId) + " 1.250000/0.300000/0.500000")
        << "to the record's size, over its time, after its delay";
    // The visual stands in the battle's effect root, shown or hidden.
    auto visual = [] {
        // Looks the visual up afresh on each call and passes over one being destroyed. That is how
        // the test tells a replacement from the old object of the same name.
        for (Engine::GameObject* shown : BattleUtility::BattleObject()->Children())
            if (shown->Name() == "AwakeLook" && !shown->IsDestroying()) return shown;
        return static_cast<Engine::GameObject*>(nullptr);
    };
    ASSERT_NE(visual(), nullptr);
    EXPECT_FALSE(visual()->ActiveSelf()) << "hidden until an attack leaves the extra one next";

    struct Step {
        const char* what;
        bool extraNext;
        bool shown;
    } const steps[] = {{"the extra attack is next", true, true},
                       {"a basic attack is next", false, false},
                       {"the extra attack again", true, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The flag is set by hand and the event sent directly, so no real attack runs. The
        // listener reads the flag as it stands when the attack has ended: true shows the visual,
        // false hides it.
        e1->isTriggerAttackEx = step.extraNext;
        e1->OnAfterAttack.Dispatch(e1);
        ASSERT_NE(visual(), nullptr);
        EXPECT_EQ(visual()->ActiveSelf(), step.shown);
    }
    // The flag is still true from the last step, so the next event finds no living visual and
    // makes another. That gives two Visual calls in all: the three steps before reused the first
    // one.
    Engine::Object::Destroy(visual()); // played to its end
    e1->OnAfterAttack.Dispatch(e1);
    ASSERT_NE(visual(), nullptr) << "the next extra attack shows a new one";
    EXPECT_TRUE(visual()->ActiveSelf());
    EXPECT_EQ(presenter->Count("Visual"), 2);

    // Death must both hide the visual and detach the listener. The flag is still set, so a
    // listener left behind would show the visual again on the next event.
    e1->OnDie.Dispatch(e1);
    EXPECT_FALSE(visual()->ActiveSelf());
    e1->OnAfterAttack.Dispatch(e1);
    EXPECT_FALSE(visual()->ActiveSelf()) << "a dead hero's awakening no longer listens";
    EXPECT_EQ(e1->OnAfterAttack.ListenerCount(), 0u);
    BattlePresenter::Use(previous);
}

// A visual whose record names a sound plays it in a shown battle; a headless one plays none.
TEST_F(GaugeAndCasterTest, AShownVisualPlaysItsRecordsSound) {
    auto sounds = std::make_shared<BundleAudioData>();
    sounds->audioDatas = {{Engine::AudioClip::Create("boom", 800, 1, 8000), "boom"}};
    BattleUtility::InitializeBundleAudioData(sounds);
    int booms = 0;
    // The callback holds references to this test's locals, so it is cleared at the end, before
    // they go out of scope. It counts only the clip registered under the record's id.
    BattleUtility::playOneShot = [&](std::shared_ptr<Engine::AudioClip> clip, float) {
        booms += clip == sounds->GetAudioClip("boom");
    };
    FxData look;
    look.name = "Boom";
    look.audioGUIDLoader.assetGUID = "boom";
    FxData silent;
    silent.name = "Silent";
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "shown");
        BattleUtility::LogicOnly = headless;
        booms = 0;
        // Both visuals start in each mode, so the single sound of the shown mode also proves that
        // the one without an audio id adds nothing.
        FxEffect(look).Start(FxParam(e1));
        FxEffect(silent).Start(FxParam(e1));
        EXPECT_EQ(booms, headless ? 0 : 1);
    }
    BattleUtility::LogicOnly = false;
    BattleUtility::playOneShot = nullptr;
    BattleUtility::CleanBundleAudioData();
}

TEST_F(GaugeAndCasterTest, EveryStartDrawsOnceAndCastsWhenTheDrawIsBelowTheChance) {
    SkillData follow;
    follow.name = "follow";
    struct Case {
        float probability;
        std::size_t casts;
    };
    // The draw is made even when the chance is 0 and its result cannot matter. A draw skipped
    // there would shift every later random result of the battle, so the count is 2 in both cases.
    for (const Case c : {Case{0.0f, 0}, Case{1.0f, 1}}) {
        SCOPED_TRACE(c.probability);
        CasterEffectData caster;
        caster.skillData = &follow;
        caster.forkCaster = false;
        caster.probability = c.probability;
        // Casts pile up over the two cases, so the growth is checked and not the total.
        const std::size_t before = Casts().size();
        EXPECT_EQ(DrawsOf([&] { EffectUtils::PlayEffect(EffectOccasion::Hit, caster, hit); }), 2)
            << "one double draw, two outputs";
        EXPECT_EQ(Casts().size() - before, c.casts);
    }
    const std::vector<std::string> casts = Casts();
    ASSERT_FALSE(casts.empty());
    EXPECT_EQ(casts.back(), "A1") << "the strike's caster casts";
    EXPECT_EQ(a1->mp(), 0.0) << "a sub-skill leaves the gauge alone";
}

TEST_F(GaugeAndCasterTest, AForkedCopyCastsFromTheTargetWithoutTouchingTheCasterAndGoesWithItsCast) {
    SkillData follow;
    CasterEffectData caster;
    caster.skillData = &follow;
    // Forking is left at its default here, which makes a copy named after the caster. The copy
    // stands at E1's place and casts from there, so A1's current skill and casting flag stay
    // untouched.
    caster.forkCasterPosition = CasterPosition::Target;
    EffectUtils::PlayEffect(EffectOccasion::Hit, caster, hit);
    const std::vector<std::string> casts = Casts();
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0], "A1_Caster");
    Engine::GameObject* copy = Engine::GameObject::Find("A1_Caster");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Position().x, e1->GetGameObject()->Position().x);
    EXPECT_EQ(copy->Position().z, e1->GetGameObject()->Position().z);
    EXPECT_EQ(a1->currentSkill(), nullptr);
    EXPECT_FALSE(a1->isCastingSkill);

    // The copy may be gone before the loop ends, and a plain pointer would then dangle. The
    // reference can be asked whether its object still exists.
    const Engine::Ref<Engine::GameObject> forked(copy);
    // Stops as soon as no cast is left. The limit of 30 steps keeps a cast that does not finish
    // from hanging the test.
    for (int step = 0; step < 30 && !Casts().empty(); ++step) field.stepper.Step();
    EXPECT_TRUE(Casts().empty());
    EXPECT_TRUE(forked.Get() == nullptr || forked->IsDestroying())
        << "the copy goes with the cast it was made for";
    EXPECT_FALSE(a1->GetGameObject()->IsDestroying());
}

TEST_F(GaugeAndCasterTest, ABuffCarriedCastFallsBackToTheBuffsCasterAndAWaveStrikeAimsAtTheTarget) {
    SkillData follow;
    CasterEffectData caster;
    caster.skillData = &follow;
    caster.forkCaster = false;
    // The buff's source comes first. It is null below, so the choice passes to the caster kept in
    // the buff's parameters, A2, and not to A1, who made the hit.
    caster.casterSpecify = CasterSpecify::BuffSource;
    BuffData buffRecord;
    Buff buff(&buffRecord);
    buff.param.caster = a2;
    buff.source = nullptr;
    hit.carryBuff = &buff;
    hit.buffCarrier = e1;
    EffectUtils::PlayEffect(EffectOccasion::Hit, caster, hit);
    ASSERT_EQ(Casts().size(), 1u);
    EXPECT_EQ(Casts()[0], "A2");

    // With no buff to ask, the same record falls back to the hit's caster. That is why the search
    // below looks for A1 and is not misled by A2's earlier cast.
    hit.carryBuff = nullptr;
    hit.castFromWave = true;
    EffectUtils::PlayEffect(EffectOccasion::Hit, caster, hit);
    field.stepper.Step();
    SkillCastAI* waveCast = nullptr;
    for (BaseAI* unit : BaseAI::AllUnits)
        if (auto* cast = dynamic_cast<SkillCastAI*>(unit); cast && cast->caster == a1) waveCast = cast;
    ASSERT_NE(waveCast, nullptr);
    EXPECT_TRUE(waveCast->CastFromWave);
    EXPECT_EQ(waveCast->hitVO.mainTarget, e1);
}

} // namespace
} // namespace Vek::Module::Battle
