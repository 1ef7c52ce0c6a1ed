// The deliveries of a strike: a projectile lands on the same step whatever presenter the
// battle has and at once when it has no flight time, even on a paused clock; a split
// shot hits once; a summon strikes at the first step its time is below 0; a wave hits
// each unit once as it crosses the board; a chain jumps to the nearest unit each time.

#include "../AiField.h"

#include "battle/ai/skills/Deliveries.h"
#include "battle/ai/skills/SkillCastAI.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {
namespace {

using Testing::AiField;

class DeliveryTest : public ::testing::Test {
protected:
    DeliveryTest() {
        caster = field.Add({"A1", 0, 1, 3});
        record.repeat = 1;
        record.mainAnchor = AOEArchor::MainTarget;
        record.projectileData = &projectile;
        projectile.target = EffectTarget::MainTarget;
        projectile.projectile = &visual;

        field.Arm(record);
    }
    ~DeliveryTest() override { BattlePresenter::Use(nullptr); }

    SkillCastAI* Cast() {
        auto* skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        skill->skillData = &record;
        skill->effects = record.effects;
        skill->isAttack = false;
        skill->Begin(caster->attackTarget());
        return skill;
    }
    // The step of the first strike on the unit, counted from 1; 0 when none came.
    int FirstStrike(const UnitAI* unit, int budget) {
        const double hp = unit->hp;
        for (int step = 1; step <= budget; ++step) {
            field.stepper.Step();
            if (unit->hp < hp) return step;
        }
        return 0;
    }

    AiField field;
    SkillData record;
    ProjectileData projectile;
    FxData visual;
    UnitAI* caster = nullptr;
};

TEST_F(DeliveryTest, AProjectileLandsOnTheSameStepWhateverThePresenter) {
    record.type = SkillType::PROJECTILE;
    projectile.projectTime = 0.5f;
    std::vector<int> arrivals;
    for (bool recorded : {false, true}) {
        auto presenter = std::make_shared<RecordingPresenter>();
        if (recorded) BattlePresenter::Use(presenter);
        UnitAI* target = field.Add({recorded ? "E2" : "E1", 1, 5, 3});
        caster->attackTarget(target);
        Cast();
        arrivals.push_back(FirstStrike(target, 100));
        if (recorded) {
            EXPECT_EQ(presenter->Count("TrackedVisual"), 1);
            EXPECT_EQ(presenter->Count("EndTrackedVisual"), 1);
            // Hidden as it starts, shown once along its way.
            std::vector<std::string> shows;
            for (const std::string& call : presenter->calls)
                if (call.rfind("ShowTrackedVisual", 0) == 0)
                    shows.push_back(call.substr(call.rfind(' ') + 1));
            EXPECT_EQ(shows, (std::vector<std::string>{"off", "on"}));
        }
    }
    // HOLD at step 3 launches; the flight starts at step 4 (two flight steps), 30 in all.
    EXPECT_EQ(arrivals, (std::vector<int>{32, 32}));
}

TEST_F(DeliveryTest, AProjectileFliesFromItsVisualsPlaceToTheTargetsPlacingAndFacesItsWay) {
    record.type = SkillType::PROJECTILE;
    projectile.projectTime = 1.0f;
    projectile.projectType = ProjectType::Line;
    projectile.targetPosition = EffectPosition::HEAD;
    visual.position = EffectPosition::BODY;
    UnitAI* target = field.Add({"E1", 1, 5, 3});
    caster->height = 2.0f;
    target->height = 3.0f;
    caster->attackTarget(target);
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    Cast();
    Projectile* flying = nullptr;
    for (int step = 0; step < 10 && flying == nullptr; ++step) {
        field.stepper.Step();
        for (BaseAI* unit : BaseAI::AllUnits)
            if (auto* found = dynamic_cast<Projectile*>(unit); found && !BaseAI::IsNothing(found))
                flying = found;
    }
    ASSERT_NE(flying, nullptr);
    const std::string shown = "ShowTrackedVisual " + std::to_string(flying->uniqueId) + " on";
    auto isShown = [&] {
        return std::find(presenter->calls.begin(), presenter->calls.end(), shown) != presenter->calls.end();
    };
    while (flying->frame < 3) field.stepper.Step();
    EXPECT_FALSE(isShown()) << "hidden over its first three flight steps";
    field.stepper.Step();
    EXPECT_TRUE(isShown()) << "shown from the fourth";
    field.stepper.Steps(6);
    const Engine::Vector3 from = caster->GetGameObject()->Position();
    const Engine::Vector3 to = target->GetGameObject()->Position();
    const float t = flying->changeTimer;
    const Engine::Vector3 at = flying->GetGameObject()->Position();
    EXPECT_NEAR(at.y, from.y + 1.0f + (to.y + 3.0f - from.y - 1.0f) * t, 1e-4f) << "body to head";
    EXPECT_NEAR(at.x, from.x + (to.x - from.x) * t, 1e-4f);
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 57.29578f;
    EXPECT_NEAR(flying->GetGameObject()->LocalEulerAngles().y, yaw, 1e-3f);
}

TEST_F(DeliveryTest, AFlightOfNoTimeArrivesAtOnceAlsoOnAPausedClock) {
    UnitAI* target = field.Add({"E1", 1, 5, 3});
    caster->attackTarget(target);
    record.tAtkPre = 1.0f; // the cast itself does not strike meanwhile
    SkillCastAI* skill = Cast();
    field.stepper.Step(); // the cast has started: its strike context exists
    skill->hitVO.mainTarget = target;
    skill->tover.search_aoe_hit = false;
    field.clock->Pause();
    for (float duration : {0.5f, 0.0f}) {
        auto* flying = Engine::GameObject::Create("shot")->AddComponent<Projectile>();
        flying->skillAI = skill;
        flying->target = target;
        flying->duration = duration;
    }
    const double hp = target->hp;
    field.stepper.Steps(10);
    EXPECT_EQ(target->hp, hp - 1.0) << "the timed shot waits for the clock, the instant one is there";
}

// A projectile record without its visual sends no projectile, so the strike makes no hit.
TEST_F(DeliveryTest, AProjectileWithoutItsVisualFliesNotAndMakesNoHit) {
    record.type = SkillType::PROJECTILE;
    projectile.projectTime = 0.2f;
    projectile.projectile = nullptr;
    UnitAI* target = field.Add({"E1", 1, 5, 3});
    caster->attackTarget(target);
    Cast();
    EXPECT_EQ(FirstStrike(target, 100), 0);
}

// The wind-up of an aimed basic attack marks its target; when the target falls before the
// shot, the attack ends without a hit and its marker goes with it.
TEST_F(DeliveryTest, AnAimedAttackWhoseTargetFallsInItsWindUpTakesItsMarkerAway) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    record.type = SkillType::PROJECTILE;
    record.tAtkPre = 0.5f;
    record.SearchMainTargetPre = true;
    FxData aim;
    projectile.AimFxdata = &aim;
    UnitAI* target = field.Add({"E1", 1, 5, 3});
    caster->attackTarget(target);
    SkillCastAI* attack = Cast();
    attack->isAttack = true;
    field.stepper.Steps(2);
    ASSERT_EQ(presenter->Count("Aim"), 1) << "the wind-up marks the target";
    target->state(UnitState::DIE);
    field.stepper.Steps(5);
    EXPECT_EQ(attack->state(), SkillState::COMPLETE);
    EXPECT_EQ(presenter->Count("AimGone"), 1);
}

// A split shot flies one projectile to each target of the strike's area list as it stands;
// with no list yet (the area searched at the hit only) it flies to the main target alone.
// Either way the hit strikes the area found at the hit, once.
TEST_F(DeliveryTest, ASplitShotFliesToEachTargetOfTheListAndHitsOnce) {
    struct Case {
        bool searchAtWindUp;
        int projectiles;
    };
    for (const Case c : {Case{true, 3}, Case{false, 1}}) {
        SCOPED_TRACE(c.searchAtWindUp);
        AiField own;
        caster = own.Add({"A1", 0, 1, 3});
        auto presenter = std::make_shared<RecordingPresenter>();
        BattlePresenter::Use(presenter);
        std::vector<UnitAI*> targets{own.Add({"E1", 1, 5, 3}), own.Add({"E2", 1, 6, 3}),
                                     own.Add({"E3", 1, 7, 3})};
        caster->attackTarget(targets[0]);
        SkillData split;
        split.repeat = 1;
        split.type = SkillType::PROJECTILE;
        split.aoeArchor = AOEArchor::AllTargets;
        split.SearchAoeTargetPre = c.searchAtWindUp;
        split.projectileData = &projectile;
        own.Arm(split);
        projectile.isSplit = true;
        projectile.projectTime = 0.2f;
        auto* skill = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        skill->caster = caster;
        skill->skillData = &split;
        skill->effects = split.effects;
        skill->isAttack = false;
        skill->Begin(targets[0]);
        own.stepper.Steps(40);
        EXPECT_EQ(presenter->Count("TrackedVisual"), c.projectiles);
        for (UnitAI* target : targets) EXPECT_EQ(target->hp, 99.0) << own.NameOf(target);
        BattlePresenter::Use(nullptr);
    }
}

TEST_F(DeliveryTest, ASummonStrikesAtTheFirstStepItsTimeIsBelowZero) {
    UnitAI* target = field.Add({"E1", 1, 5, 3});
    caster->attackTarget(target);
    record.tAtkPre = 1.0f; // the cast itself does not strike meanwhile
    SkillCastAI* skill = Cast();
    field.stepper.Step();
    skill->hitVO.mainTarget = target;
    skill->tover.search_aoe_hit = false;
    auto* summoned = Engine::GameObject::Create("summon")->AddComponent<Summon>();
    summoned->skill = skill;
    summoned->time = 2.0f * BattleTime::defaultTime;
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    EXPECT_EQ(FirstStrike(target, 10), 3) << "0 after two steps is not below 0";
    EXPECT_TRUE(BaseAI::IsNothing(summoned)) << "its work ends with the strike";
    EXPECT_FALSE(summoned->GetGameObject()->IsDestroying()) << "its figure stays";
    EXPECT_EQ(presenter->calls.back(),
              "EndTrackedVisual " + std::to_string(summoned->uniqueId) + " 5.000000");
}

TEST_F(DeliveryTest, AWaveHitsEachUnitOnceAsItCrossesTheBoard) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    UnitAI* near = field.Add({"E1", 1, 1, 5});
    UnitAI* far = field.Add({"E2", 1, 1, 6});
    caster->attackTarget(near);
    WaveData wave;
    wave.waveType = WaveType::Forward;
    wave.target = EffectTarget::Caster; // starts at the caster
    wave.waveSpeed = 30.0f;             // half a cell per step
    AOEData cells;
    cells.points = {{0, 0}, {0, 1}}; // the wave's cell and the next one
    record.type = SkillType::WAVE;
    record.waveData = &wave;
    record.aoeData = &cells;
    SkillCastAI* skill = Cast();
    field.stepper.Steps(6);
    ASSERT_NE(skill->summonedGO, nullptr);
    const Wave* travelling = skill->summonedGO->GetComponent<Wave>();
    ASSERT_NE(travelling, nullptr);
    EXPECT_TRUE(travelling->skill->hitVO.castFromWave)
        << "the wave's hits are marked on its own strike context";
    EXPECT_FALSE(skill->hitVO.castFromWave);
    field.stepper.Steps(54);
    EXPECT_EQ(near->hp, 99.0);
    EXPECT_EQ(far->hp, 99.0);
    // The push moves the wave before the wave first looks: columns 4 to 7.
    EXPECT_EQ(presenter->Count("AimGone"), 4) << "one wave hit per board cell entered";
    EXPECT_EQ(presenter->Count("EndTrackedVisual"), 1) << "the wave ended when it left the board";
}

TEST_F(DeliveryTest, AChainJumpsToTheNearestUnitEachTime) {
    auto presenter = std::make_shared<RecordingPresenter>();
    BattlePresenter::Use(presenter);
    UnitAI* first = field.Add({"E1", 1, 6, 3});
    field.Add({"E2", 1, 3, 3});
    field.Add({"E3", 1, 6, 5});
    field.Add({"E4", 1, 6, 6});
    caster->attackTarget(first);
    ChainData chain;
    chain.jumpCount = 3;
    record.type = SkillType::CHAIN;
    record.chainData = &chain;
    record.aoeArchor = AOEArchor::MainTarget;
    record.SearchAoeTargetHit = false;
    SkillCastAI* skill = Cast();
    field.stepper.Steps(4);
    ASSERT_TRUE(skill->hitVO.allTargets.has_value());
    EXPECT_EQ(field.Names(*skill->hitVO.allTargets), "E1,E3,E4");
    EXPECT_EQ(field.Names(*skill->hitVO.damagedTargets), "E1,E3,E4");
    EXPECT_EQ(field["E2"]->hp, 100.0);
    EXPECT_EQ(field["E4"]->hp, 99.0);
    EXPECT_EQ(presenter->Count("ChainLightning"), 1);
}

} // namespace
} // namespace Vek::Module::Battle
