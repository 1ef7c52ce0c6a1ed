/*
 * Feeds guide rows to the triggers and checks which row ids come back out as 0x24 reports. A
 * dispatched step or a direct onHandler call picks a row, the row's scenario or guide battle runs,
 * and its end sends the report that the fixture's sender records. Serve plays the server's half:
 * its reply carries the new mask, whose change dispatches the next step. Some tests go through
 * beginListening and need Start first; others fill a trigger's dungeonDict by hand and leave the
 * guide data empty.
 */
#include "GuideTestKit.h"

#include "core/ModuleRoot.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "startup/AppSignals.h"

namespace Vek::Module::NewbieGuide::Testing {
namespace {

class GuideTriggersTest : public GuideFixture {};

TEST_F(GuideTriggersTest, EachReportedRowStartsTheNextAndAnOlderStepIsIgnored) {
    // The server's copy starts from the same mask, so its replies keep bit 0: row 1 makes 0b11 and
    // row 2 makes 0b111.
    user->Account.guideSteps = served = 0b1;
    Start({.config = {Row(0, 1, -1), Row(1, 2, 0), Row(2, 3, 1)}},
          {.configs = {Scenario(1), Scenario(2), Scenario(3)}});
    // Listening dispatches 0: row 1 plays; the server's mask then starts row 2.
    manager.beginListening();
    // Row 2 is only sent inside this loop: the reply to row 1 dispatches step 1, and the report
    // that follows is answered in turn.
    Serve();
    EXPECT_EQ(Reported(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(user->Account.guideSteps, 0b111u);
    ForgetSent();
    // Step 0 is row 1's trigger, but the guide has moved on to step 2 by now, so row 1 must not
    // play again.
    NewbieGuideManager::GuideStepChange().Dispatch(0);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(GuideTriggersTest, ARowWhoseConditionFailsIsReportedAtOnceWithoutPlaying) {
    // Three heroes already fight and the row's option is 3, which fails its Hero condition.
    fighting = 3;
    NewbieGuideConfig row = Row(0, 1, -1);
    row.checkType = CheckType::Hero;
    row.checkOpt = "3";
    Start({.config = {row}}, {.configs = {Scenario(1)}});
    int started = 0;
    const auto id = scenarios.scenariosStateChange->AddListener([&started](int state) {
        // Counts real starts, because the report alone looks the same for a played row and a
        // skipped one.
        if (state == static_cast<int>(Scenarios::ScenarioState::Start)) ++started;
    });
    manager.beginListening();
    // The listener holds a reference to a local, so it goes before the fixture's teardown logs
    // out.
    scenarios.scenariosStateChange->RemoveListener(id);
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{0});
    EXPECT_EQ(started, 0);
}

TEST_F(GuideTriggersTest, ADungeonRowFollowsItsPrecedingGuideWhenItsLevelIsPassed) {
    // The fixture's port answers true for this one level, so no dungeon has to be passed during
    // the test.
    passedLevel = 1101;
    user->Account.guideSteps = 0b11;
    Start({.config = {Row(1, 1, 0), Row(2, 4, 1101, TriggerType::DungeonPass)}}, {.configs = {Scenario(4)}});
    // Listening dispatches 1: row 2 (1 + 1) has its level passed already and plays.
    manager.beginListening();
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{2});
}

TEST_F(GuideTriggersTest, AChapterRowWaitsForItsChapterOfItsGrade) {
    user->Account.guideSteps = 0b1;
    DungeonChapterOpenTrigger trigger(manager, nullptr);
    // Chapter 3 at grade 2 reaches key 20003; the same chapter at grade 1 finds no row and leaves
    // this one waiting.
    trigger.dungeonDict[20003] = Row(5, 4, 20003, TriggerType::dungeonChapterOpen);
    Start({}, {.configs = {Scenario(4)}});
    trigger.onHandler(3, 1);
    EXPECT_TRUE(Reported().empty());
    trigger.onHandler(3, 2);
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{5});
}

TEST_F(GuideTriggersTest, ASecondRowLetsTheHeldOneGoSoItsEndReportsNothing) {
    Start({}, {.configs = {Scenario(1), Scenario(2)}});
    DungeonOpenTrigger trigger(manager, nullptr);
    NewbieGuideConfig waiting = Row(3, 1, 1101, TriggerType::DungeonPass);
    // Its window never opens here: the pipeline is held, not played.
    waiting.waitforOpens = {15};
    trigger.dungeonDict[1101] = waiting;
    trigger.dungeonDict[1102] = Row(4, 2, 1102, TriggerType::DungeonPass);
    trigger.onHandler(1101);
    // This shared pointer keeps the first pipeline alive after the trigger drops it, so that its
    // late end can be played below.
    const auto held = trigger.pipeline();
    ASSERT_TRUE(held);
    trigger.onHandler(1102);
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{4});
    // The first row's scenario ends after all: it reports nothing, least of all row 4.
    held->Play();
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{4});
}

// A row that starts during a battle keeps the guide's overlay off the battle screen and
// puts it up once the battle screen leaves.
TEST_F(GuideTriggersTest, ARowStartedInABattleShowsTheOverlayWhenTheBattleLeaves) {
    Engine::TypeRegistry types;
    Engine::GameObject* rootObject = Engine::GameObject::Create("Root");
    rootObject->AddComponent<Core::ModuleRoot>(types);
    Engine::GameObject* overlay = Engine::GameObject::Create("NewbieGuideView", rootObject);
    overlay->SetActive(false);
    // The overlay is reached through the static ModuleRoot instance, so the root component has to
    // exist before this assignment.
    Core::ModuleRoot::instance->newbiGuideView = overlay;
    Engine::InjectionBinder binder;
    Start({}, {.configs = {Scenario(4)}});
    // Trigger and test share this binder, so the BattleStateChange fetched below is the signal the
    // trigger listens to.
    DungeonOpenTrigger trigger(manager, &binder);
    NewbieGuideConfig row = Row(8, 4, 1101, TriggerType::DungeonPass);
    // Its window never opens here: the pipeline stays held.
    row.waitforOpens = {15};
    trigger.dungeonDict[1101] = row;
    inBattle = true;
    bool leaving = false;
    // Replaces the fixture's constant answer; the flag is read anew at each dispatch, so the first
    // one finds the battle still going on.
    ports.battleLeaving = [&leaving] { return leaving; };
    trigger.onHandler(1101);
    ASSERT_TRUE(trigger.pipeline());
    EXPECT_FALSE(overlay->ActiveSelf()) << "not over the battle";
    const auto battleState = binder.GetOrBindSingle<Core::BattleStateChange>();
    battleState->Dispatch();
    EXPECT_FALSE(overlay->ActiveSelf()) << "the battle goes on";
    leaving = true;
    battleState->Dispatch();
    EXPECT_TRUE(overlay->ActiveSelf());
    // Cleaning takes the overlay down again even though the row never finished, and it comes
    // before the root and its children are destroyed.
    trigger.Clean();
    EXPECT_FALSE(overlay->ActiveSelf());
    Engine::Object::DestroyImmediate(rootObject);
}

TEST_F(GuideTriggersTest, AMissingGuideBattleIsReportedFinished) {
    NewbieGuideConfig battle = Row(1, 0, 0);
    battle.battleDataId = 0;
    user->Account.guideSteps = 0b1;
    // False means that no battle started. The exit callback is dropped uncalled, so the report has
    // to come from the refusal itself, or the guide would stay stuck on row 1.
    ports.startGuideBattle = [](int, int, std::function<void(bool)>) { return false; };
    Start({.config = {Row(0, 1, -1), battle}}, {});
    manager.beginListening();
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{1});
}

TEST_F(GuideTriggersTest, AGuideBattleReportsItsRowWhenItExitsUncancelled) {
    NewbieGuideConfig battle = Row(1, 0, 0);
    battle.battleDataId = 2;
    user->Account.guideSteps = 0b1;
    user->Account.sex = 1;
    std::function<void(bool)> exited;
    int askedIndex = -1, askedSex = -1;
    ports.startGuideBattle = [&](int index, int sex, std::function<void(bool)> onExit) {
        askedIndex = index;
        askedSex = sex;
        exited = std::move(onExit);
        return true;
    };
    Start({.config = {Row(0, 1, -1), battle}}, {});
    // The mask 0b1 makes the step 0, which triggers the battle row; the exit callback is then kept
    // here instead of being run.
    manager.beginListening();
    EXPECT_EQ(askedIndex, 2);
    EXPECT_EQ(askedSex, 1);
    EXPECT_TRUE(Reported().empty());
    ASSERT_TRUE(exited);
    // The argument says whether the battle was cancelled. The same callback is called again with
    // false, so a cancelled exit must not use up the row's report.
    exited(true);
    EXPECT_TRUE(Reported().empty()) << "a cancelled guide battle reports nothing";
    exited(false);
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{1});
}

} // namespace
} // namespace Vek::Module::NewbieGuide::Testing
