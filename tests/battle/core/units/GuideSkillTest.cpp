// A channelled skill's links: lines, target effects and stuns per target, a dead
// target's links going, the channel ending once all targets are dead, and headless
// links that are stuns only.

#include "../world/TestStepper.h"
#include "ClockField.h"

#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/EffectPositions.h"
#include "battle/core/units/GuideSkill.h"
#include "battle/core/units/LineAligner.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::Battle {
namespace {

// A caster in the middle of its channel with two living targets in a row along x. The links are
// not made yet: each test calls Run itself, after it has set the sound or the headless mode that
// Run is to meet.
class GuideSkillTest : public ::testing::Test, protected Testing::ClockField {
protected:
    GuideSkillTest() {
        link.name = "chain";
        // Three different non-zero parts, so that the mirrored offset shows which axes change
        // sign.
        link.positionOffset = {1.0f, 2.0f, 3.0f};
        hurt.assetLoader.assetGUID = "hurt";
        hurt.position = EffectPosition::HEAD;
        caster = Unit("caster", {0.0f, 0.0f, 0.0f});
        caster->side = 1;
        caster->currentSkill(caster->GetGameObject()->AddComponent<SkillAI>());
        caster->currentSkill()->state(SkillState::HOLD);
        caster->currentSkill()->SetEnabled(false); // channels until ended, not by its own clock
        first = Unit("first", {2.0f, 0.0f, 0.0f});
        second = Unit("second", {4.0f, 0.0f, 0.0f});
        // The skill holds plain pointers to the fixture's records, so a test may still change a
        // record up to the moment it calls Run.
        guide = BattleUtility::BattleObject()->AddComponent<GuideSkill>();
        guide->lighteningFxData = &link;
        guide->damageFxData = &hurt;
        guide->stunnedData = &stun;
        guide->caster = caster;
        guide->targets = {first, second};
    }
    // All of these are global and would reach the next test. The sound hook in particular refers
    // to local variables of the test that set it.
    ~GuideSkillTest() override {
        BattleUtility::LogicOnly = false;
        BattleUtility::Clear();
        BattleUtility::CleanBundleAudioData();
        BattleUtility::playOneShot = nullptr;
    }

    // Makes a unit with what a link needs of its target: a container to take the stun, and a
    // height from which the effect positions are measured.
    UnitAI* Unit(const char* name, Engine::Vector3 at) {
        auto* unit = Engine::GameObject::Create(name)->AddComponent<UnitAI>();
        unit->GetGameObject()->SetPosition(at);
        unit->buffContainer = unit->GetGameObject()->AddComponent<BuffContainer>();
        unit->height = 2.0f;
        return unit;
    }

    Testing::TestStepper stepper;
    FxData link;
    FxData hurt;
    BuffData stun;
    UnitAI* caster = nullptr;
    UnitAI* first = nullptr;
    UnitAI* second = nullptr;
    GuideSkill* guide = nullptr;
};

TEST_F(GuideSkillTest, EachTargetGetsALineAnEffectAndAStun) {
    auto sounds = std::make_shared<BundleAudioData>();
    sounds->audioDatas = {{Engine::AudioClip::Create("zap", 800, 1, 8000), "zap"}};
    BattleUtility::InitializeBundleAudioData(sounds);
    int zaps = 0;
    BattleUtility::playOneShot = [&](std::shared_ptr<Engine::AudioClip> clip, float) {
        // Adds one only for the clip registered as zap, so another sound would not be counted.
        zaps += clip == sounds->GetAudioClip("zap");
    };
    // The record must name its sound before Run, which plays it while linking.
    link.audioGUIDLoader.assetGUID = "zap";
    guide->Run();
    EXPECT_EQ(zaps, 2) << "each link plays the link record's sound";
    ASSERT_EQ(guide->objList, (std::vector<UnitAI*>{first, second}));
    LineAligner* line = guide->lineDic.at(first);
    EXPECT_EQ(line->GetGameObject()->Name(), "Missing_chain") << "a link record without a template";
    EXPECT_EQ(line->start.Get(), caster->GetGameObject());
    EXPECT_EQ(line->end.Get(), first->GetGameObject());
    EXPECT_EQ(line->startOffset, (Engine::Vector3{-1.0f, 2.0f, -3.0f})) << "mirrored for side 1";
    EXPECT_EQ(line->endOffset, (Engine::Vector3{0.0f, 2.0f, 0.0f})) << "the head above the target";
    EXPECT_EQ(guide->lineEffectDic.at(second)->Name(), "hurt");
    EXPECT_TRUE(second->buffContainer->Contains(guide->stunnedDic.at(second)));
    // Shown, the link's object is its line: a frame later it stands halfway between the
    // two offset ends and is stretched to their distance.
    ASSERT_EQ(line->line.Get(), line->GetGameObject());
    EXPECT_NE(line->GetGameObject()->GetComponent<Engine::LineRenderer>(), nullptr) << "the link is drawn";
    // The line is placed in a frame, not by Run. Its ends are (0, 0, 0) + (-1, 2, -3) = (-1, 2,
    // -3) and (2, 0, 0) + (0, 2, 0) = (2, 2, 0), so the middle is (0.5, 2, -1.5) and the length is
    // the root of 9 + 0 + 9, about 4.24.
    scene.RunFrame();
    const Engine::Vector3 a = caster->GetGameObject()->Position() + line->startOffset;
    const Engine::Vector3 b = first->GetGameObject()->Position() + line->endOffset;
    const Engine::Vector3 middle = line->GetGameObject()->Position();
    EXPECT_NEAR(middle.x, (a.x + b.x) / 2.0f, 1e-4f);
    EXPECT_NEAR(middle.y, (a.y + b.y) / 2.0f, 1e-4f);
    EXPECT_NEAR(middle.z, (a.z + b.z) / 2.0f, 1e-4f);
    const Engine::Vector3 d = b - a;
    EXPECT_NEAR(line->GetGameObject()->LossyScale().z, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1e-4f);
}

TEST_F(GuideSkillTest, ADeadTargetLosesItsLinksAndTheLastDeathEndsTheChannel) {
    guide->Run();
    // Kept from before the death, because the skill's own entry for this target is gone
    // afterwards.
    Buff* firstStun = guide->stunnedDic.at(first);
    stepper.Step();
    first->Die();
    // Die by itself does not touch the links; the checks follow a step, in which the skill and the
    // container react.
    stepper.Step();
    EXPECT_FALSE(first->buffContainer->Contains(firstStun));
    EXPECT_EQ(guide->lineDic.count(first), 0u);
    EXPECT_EQ(guide->stunnedDic.count(first), 0u);
    EXPECT_EQ(caster->currentSkill()->state(), SkillState::HOLD) << "one target still lives";
    second->Die();
    stepper.Step();
    EXPECT_EQ(caster->currentSkill()->state(), SkillState::COMPLETE);
    EXPECT_FALSE(guide->enabled());
    // Clearing after the channel has already ended must work too, and leaves neither lines nor
    // stuns behind.
    guide->ClearList();
    EXPECT_TRUE(guide->lineDic.empty());
    EXPECT_TRUE(second->buffContainer->buffs().empty());
}

TEST_F(GuideSkillTest, HeadlessLinksAreStunsOnly) {
    // Set before Run, which decides then what each link consists of.
    BattleUtility::LogicOnly = true;
    auto sounds = std::make_shared<BundleAudioData>();
    sounds->audioDatas = {{Engine::AudioClip::Create("zap", 800, 1, 8000), "zap"}};
    // The clip is registered and named by the link as in the shown case, so the silence comes from
    // the headless mode and not from a missing sound.
    BattleUtility::InitializeBundleAudioData(sounds);
    int zaps = 0;
    // Counts whatever is played, since here nothing at all may sound.
    BattleUtility::playOneShot = [&](std::shared_ptr<Engine::AudioClip>, float) { ++zaps; };
    link.audioGUIDLoader.assetGUID = "zap";
    guide->Run();
    EXPECT_EQ(zaps, 0);
    EXPECT_EQ(guide->objList, (std::vector<UnitAI*>{first, second})) << "linked as shown";
    EXPECT_TRUE(guide->lineDic.empty());
    EXPECT_TRUE(guide->lineEffectDic.empty());
    EXPECT_EQ(guide->stunnedDic.size(), 2u);
    Buff* firstStun = guide->stunnedDic.at(first);
    stepper.Step();
    first->Die();
    stepper.Step();
    EXPECT_FALSE(first->buffContainer->Contains(firstStun)) << "a dead target's stun goes as shown";
    // The second target is still alive, so its stun goes because of this call and not because of a
    // death.
    guide->ClearList();
    stepper.Step(); // the containers take the flagged stuns off in their step
    EXPECT_TRUE(second->buffContainer->buffs().empty());
}

TEST_F(GuideSkillTest, EffectPositionsRiseWithTheBodyAndTurnOwnOffsets) {
    // A quarter turn about y makes the unit's forward point along +x, which separates an offset in
    // its own space from one in the world's.
    first->GetGameObject()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // The body lies at half the height: 2 / 2 = 1 above the unit's position.
    const Engine::Vector3 body = GetTargetEffectPosition(first, EffectPosition::BODY, {}, EffectSpace::World);
    EXPECT_EQ(body, (Engine::Vector3{2.0f, 1.0f, 0.0f}));
    // One unit forward of the turned target at x = 2 is x = 3; without the turn the offset would
    // land in z instead.
    const Engine::Vector3 own =
        GetTargetEffectPosition(first, EffectPosition::FOOT, {0.0f, 0.0f, 1.0f}, EffectSpace::Self);
    EXPECT_NEAR(own.x, 3.0f, 1e-5f) << "forward of a unit facing +x";
    EXPECT_NEAR(own.z, 0.0f, 1e-5f);
    // Without a target there is no position to start from, and the answer is the origin.
    EXPECT_EQ(GetTargetEffectPosition(nullptr, EffectPosition::HEAD, {}, EffectSpace::World),
              Engine::Vector3::Zero());
}

} // namespace
} // namespace Vek::Module::Battle
