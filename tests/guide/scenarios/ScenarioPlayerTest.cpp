/*
 * Runs small pipelines through the scenario manager and checks step order, pausing, conditions and
 * parsing. Item configs go through the parse handler and become the steps of a pipeline; the
 * pipeline hands each step to a recording player together with an end callback, and calling that
 * callback moves it to the next step or to its end. No step ends by itself, so a test decides when
 * each one is over. Delays run on a virtual clock of 0.1 s per frame.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "guide/data/DataManager.h"
#include "guide/scenarios/ScenarioPorts.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guide/scenarios/StepParsers.h"
#include "guide/scenarios/StepPipeline.h"
#include "tests/core/LogCapture.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Scenarios {
namespace {

// Shows nothing: records each step it is given and keeps its end callback, so the
// test plays the player's part.
class RecordingPlayer final : public IPlayer {
public:
    // The player is handed straight to the pipeline and not looked up by kind, so it needs no real
    // one.
    ScenarioType scenarioType() const override { return ScenarioType::Invalid; }
    IPlayer* Play(IStep& step, EndCallback end) override {
        played.push_back(step.uuid);
        ends.push_back(std::move(end));
        return this;
    }
    void Stop(IStep& step) override { stopped.push_back(step.uuid); }
    // Calls the newest callback, whatever index is passed, so at least one step must have been
    // played.
    void Finish(int index) { ends.back()(index); }

    std::vector<int> played, stopped;
    std::vector<EndCallback> ends;
};

// For most kinds time is the delay in seconds before the step is shown; with the default 0 it is
// shown at once.
ScenarioItemConfig Item(int id, ScenarioType type = ScenarioType::Dialogue, float time = 0.f) {
    ScenarioItemConfig item;
    item.id = id;
    item.type = type;
    item.time = time;
    return item;
}

class ScenarioPlayerTest : public ::testing::Test {
protected:
    // Pipeline dereferences the static parseHandler, so the manager is initialized before a test
    // builds one.
    void SetUp() override { manager.Initialize(); }
    void TearDown() override {
        manager.Logout();
        manager.Cleanup();
        // The ports and LordSex::current outlive the fixture, and tests point them at their own
        // lambdas; without the reset the next test would inherit them.
        ScenarioPorts::Current() = ScenarioPorts{};
        LordSex::current = nullptr;
    }
    std::shared_ptr<StepPipeline> Pipeline(std::vector<ScenarioItemConfig> items) {
        config.id = 7;
        config.items = std::move(items);
        return StepPipeline::CreateInstance(config, *ScenariosManager::parseHandler, player);
    }
    void Frames(int count) { scene.RunFrames(*clock, count, 0.1); }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    ScenarioConfig config;
    std::shared_ptr<RecordingPlayer> player = std::make_shared<RecordingPlayer>();
    ScenariosManager manager;
};

// Pause always leads to the Pause state, but its answer is true only when nothing was playing.
// Resume goes back to the state held before the first pause.
TEST_F(ScenarioPlayerTest, PauseAndResumeFollowTheirTable) {
    const struct {
        const char* name;
        bool playFirst;
        ScenarioState afterPause;
        bool pauseAnswer;
        ScenarioState afterResume;
    } cases[] = {
        {"idle", false, ScenarioState::Pause, true, ScenarioState::Idle},
        {"playing", true, ScenarioState::Pause, false, ScenarioState::Start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the manager back to idle, so that a case does not start from the state the one
        // before it left.
        manager.Logout();
        if (c.playFirst) manager.Play(Pipeline({Item(1), Item(2)}));
        EXPECT_EQ(manager.Pause(), c.pauseAnswer);
        EXPECT_EQ(manager.state(), c.afterPause);
        // A second pause answers false and keeps the state to return to.
        EXPECT_FALSE(manager.Pause());
        manager.Resume();
        EXPECT_EQ(manager.state(), c.afterResume);
    }
}

TEST_F(ScenarioPlayerTest, APipelineGivenDuringAPauseStartsOnResumeAtItsFirstStep) {
    manager.Pause();
    // The manager keeps the pipeline but shows nothing until Resume, which has to begin at step 1
    // and not move past it.
    manager.Play(Pipeline({Item(1), Item(2)}));
    EXPECT_TRUE(player->played.empty());
    EXPECT_EQ(manager.state(), ScenarioState::Pause);
    manager.Resume();
    EXPECT_EQ(manager.state(), ScenarioState::Start);
    EXPECT_EQ(player->played, std::vector<int>{1});
}

TEST_F(ScenarioPlayerTest, ADelayedStepPausedInItsWaitIsShownAtOnceOnResume) {
    manager.Play(Pipeline({Item(1, ScenarioType::Dialogue, 2.f)}));
    Frames(5);
    EXPECT_TRUE(player->played.empty());
    manager.Pause();
    // 0.5 s passed before the pause and 3 s pass now, well over the 2 s delay, so a timer still
    // running would have shown the step.
    Frames(30);
    EXPECT_TRUE(player->played.empty()) << "the pause cancelled the delay";
    // The remaining 1.5 s are not waited for: resuming shows the step directly.
    manager.Resume();
    EXPECT_EQ(player->played, std::vector<int>{1});
}

TEST_F(ScenarioPlayerTest, StepsPlayInOrderAndTheLastEndRunsTheEndCallbacksOnce) {
    auto pipeline = Pipeline({Item(1), Item(2)});
    int ends = 0, keys = 0;
    pipeline->EndHandler.Add([&ends](StepPipeline&) { ++ends; });
    pipeline->KeyFrame.Add([&keys] { ++keys; });
    manager.Play(pipeline);
    // The first end plays step 2 within this call, so the player then holds a second callback.
    player->Finish(0);
    EXPECT_EQ(player->played, (std::vector<int>{1, 2}));
    // An end for another step than the current one still moves on.
    player->Finish(0);
    EXPECT_EQ(ends, 1);
    // Neither item is a core step, so no key frame is announced.
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(pipeline->vo().state(), PipelineState::End);
    // The player's own state waits for its owner's End.
    EXPECT_EQ(manager.state(), ScenarioState::Start);
}

TEST_F(ScenarioPlayerTest, AStepWhoseConditionFailsIsSkipped) {
    // Loads the text that the skip message is built from, so the log can be matched word for word.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("390;Skipped step \n"));
    Core::Testing::LogCapture log;
    ScenarioPorts::Current().fightingHeroes = [] { return 3; };
    ScenarioPorts::Current().rosterHeroes = [] { return 4; };
    ScenarioItemConfig hero = Item(2);
    hero.checkType = CheckType::Hero;
    hero.checkOpt = "3";
    ScenarioItemConfig level = Item(3);
    level.checkType = CheckType::ImperialCityBuildLevel;
    level.checkOpt = "5";
    ScenarioPorts::Current().mainPalaceLevel = [] { return 4; };
    ScenarioItemConfig core = Item(4);
    // Only this item is a core step, so the key frame count depends on it alone.
    core.isCoreStep = true;
    int keys = 0;
    auto pipeline = Pipeline({Item(1), hero, level, core});
    pipeline->KeyFrame.Add([&keys] { ++keys; });
    manager.Play(pipeline);
    // One end passes over step 2 and shows step 3 within the same call; the skipped step never
    // reaches the player.
    player->Finish(0);
    // Three heroes fight already: step 2 is skipped; the palace is below 5: step 3 plays.
    EXPECT_EQ(player->played, (std::vector<int>{1, 3}));
    // The skip is logged by its text and the item's id.
    EXPECT_EQ(log.Count("Skipped step 2"), 1);
    // Index 2 is the place of item 3 in the pipeline, counted from 0 with the skipped step
    // included.
    player->Finish(2);
    EXPECT_EQ(player->played, (std::vector<int>{1, 3, 4}));
    // Step 4 has been shown but not ended, so the key frame does not wait for the core step's end.
    EXPECT_EQ(keys, 1);
}

TEST_F(ScenarioPlayerTest, TheLordsPortraitAndVoiceFollowThePlayersSex) {
    for (const int sex : {0, 1}) {
        SCOPED_TRACE(sex);
        LordSex::current = [sex] { return sex; };
        for (const char* portrait : {"Hero_FullBody_zhugong1", "Hero_FullBody_zhugong2"}) {
            ScenarioItemConfig item = Item(1);
            item.assetUrl = portrait;
            // Names the clip of the other sex each time, so the test passes only if the parser
            // swaps it. Both portraits are tried for each sex, and for sex 1 both must become the
            // one ending in 2.
            item.audioClipKey = sex ? "audio_newguide_zhugong0" : "audio_newguide_zhugong1";
            const auto step = PraseDialogueHandler().Parse(item);
            const auto* dialogue = dynamic_cast<const DialogueVO*>(step.get());
            ASSERT_TRUE(dialogue);
            EXPECT_EQ(dialogue->imgUrl, sex ? "Hero_FullBody_zhugong2" : "Hero_FullBody_zhugong1");
            EXPECT_EQ(dialogue->audioClipKey(), sex ? "audio_newguide_zhugong1" : "audio_newguide_zhugong0");
            EXPECT_TRUE(dialogue->isLeft);
        }
    }
    ScenarioItemConfig other = Item(1);
    // The sex is still 1 from the last round, yet a portrait that is not the lord's stays as
    // configured.
    other.assetUrl = "Hero_FullBody_guanyu";
    EXPECT_EQ(dynamic_cast<DialogueVO&>(*PraseDialogueHandler().Parse(other)).imgUrl, "Hero_FullBody_guanyu");
}

TEST_F(ScenarioPlayerTest, AnOpeningReadsItsMenuFromTheTimeAndNeverWaits) {
    // For this kind the time field carries the menu id. If it also stayed the delay, the menu
    // would open only after 37.9 s.
    ScenarioItemConfig open = Item(5, ScenarioType::OpenMenu, 37.9f);
    const auto step = ParseOpenMenuHandler().Parse(open);
    const auto* menu = dynamic_cast<const MenuIdVo*>(step.get());
    ASSERT_TRUE(menu);
    EXPECT_FLOAT_EQ(menu->menuId, 37.9f);
    EXPECT_EQ(menu->time(), 0.f);
}

TEST_F(ScenarioPlayerTest, ItemsOfAKindWithoutAParserAreLeftOut) {
    auto pipeline = Pipeline({Item(1), Item(2, ScenarioType::BackToImperialCity), Item(3)});
    ASSERT_EQ(pipeline->vo().stepList.size(), 2u);
    // The uuid is the item's own id, while id is the place in the list. The place is counted after
    // the second item is dropped, so it is 1 and leaves no gap.
    EXPECT_EQ(pipeline->vo().stepList[1]->uuid, 3);
    EXPECT_EQ(pipeline->vo().stepList[1]->id, 1);
}

TEST_F(ScenarioPlayerTest, AnUnknownBattleStepEndsItsCallerAtOnce) {
    std::vector<int> ended;
    // The callback runs within the call and gets back the id that was asked for, so a battle
    // waiting on the dialogue can go on.
    manager.PlayDialogue(424242, [&ended](int uuid) { ended.push_back(uuid); });
    EXPECT_EQ(ended, std::vector<int>{424242});
}

TEST_F(ScenarioPlayerTest, AnUnknownScenarioIsNoPipelineAndForgetsThePlayingOne) {
    manager.Play(Pipeline({Item(1)}));
    // No scenario data is loaded, so id 99 cannot be found. The failed call still lets go of the
    // pipeline that was playing, so a caller cannot count on it going on.
    EXPECT_FALSE(manager.Play(99));
    EXPECT_FALSE(manager.pipeLine());
}

} // namespace
} // namespace Vek::Module::Scenarios
