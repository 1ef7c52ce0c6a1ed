/*
 * Checks how the guide manager turns the 64-bit step mask, the locally saved step and the player's
 * level into the current step, and what it then announces, stores and reports. Start loads the
 * rows, beginListening works out the step and dispatches it once per login, and guideStepChange
 * takes the server's later masks. The fixture records dispatched steps in changes and sent reports
 * in its sender. Tests that use the local file save it before beginListening.
 */
#include "GuideTestKit.h"

#include "proto/S_Player_ChangeFactionRes_0x25.h"
#include "startup/AppSignals.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::NewbieGuide::Testing {
namespace {

class NewbieGuideManagerTest : public GuideFixture {};

// The three tests read different parts of one word: isMarking(n) reads bit n, isFinish(n) bit 47 +
// n, and hasFirstAnimation(n) bit (50 + n) % 64. The last one answers true while its bit is clear,
// that is, while the animation is still to be shown. For n = 14 the bit is 64 % 64 = 0.
TEST_F(NewbieGuideManagerTest, TheMaskTestsReadTheirBitsOfTheSixtyFourBitWord) {
    const struct {
        std::uint64_t mask;
        int n;
        bool marking, finish, firstAnimation;
    } cases[] = {
        {0, 0, false, false, true},
        {1ull << 9, 9, true, false, true},
        {1ull << 47, 0, false, true, true},
        {1ull << 49, 2, false, true, true},
        // Animation 13 is bit 63; 14 wraps to bit 0, which is also guide row 0.
        {1ull << 63, 13, false, false, false},
        {1ull, 14, false, false, false},
        {1ull << 63, 14, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " n=" + std::to_string(c.n));
        user->Account.guideSteps = c.mask;
        EXPECT_EQ(manager.isMarking(c.n), c.marking);
        EXPECT_EQ(manager.isFinish(c.n), c.finish);
        EXPECT_EQ(manager.hasFirstAnimation(c.n), c.firstAnimation);
    }
}

// The order of the masks does not matter, and -1 means they are equal. From 0 to 160 the bits 5
// and 7 differ, so the answer is 7; bit 5 is not told apart.
TEST_F(NewbieGuideManagerTest, TheDifferenceOfTwoMasksIsItsHighestBit) {
    EXPECT_EQ(NewbieGuideManager::diffGuideSteps(0, 0), -1);
    EXPECT_EQ(NewbieGuideManager::diffGuideSteps(5, 5), -1);
    EXPECT_EQ(NewbieGuideManager::diffGuideSteps(0, (1u << 5) | (1u << 7)), 7);
    EXPECT_EQ(NewbieGuideManager::diffGuideSteps(1ull << 63, 0), 63);
    EXPECT_EQ(NewbieGuideManager::diffGuideSteps(0, 1), 0);
}

// An empty mask and no local file give step -1, which is a trigger id like the others: the row
// waiting on -1 opens the guide.
TEST_F(NewbieGuideManagerTest, ANewPlayerStartsTheGuideWhoseTriggerIsMinusOne) {
    Start({.config = {Row(0, 1, -1)}}, {.configs = {Scenario(1)}});
    manager.beginListening();
    EXPECT_EQ(changes, std::vector<int>{-1});
    EXPECT_TRUE(NewbieGuideManager::watcher().isNewUser());
    EXPECT_EQ(manager.step(), -1);
    // The scenario played (its one step ends at once) and row 0 is reported.
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{0});
    // A second start in the same login does nothing.
    manager.beginListening();
    EXPECT_EQ(changes, std::vector<int>{-1});
}

TEST_F(NewbieGuideManagerTest, FromLevelFiftyNoGuideRuns) {
    // The fixture's player is level 10; at 50 listening fills no trigger and dispatches nothing,
    // even with an empty mask.
    user->Account.level = 50;
    Start({.config = {Row(0, 1, -1)}}, {.configs = {Scenario(1)}});
    manager.beginListening();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(manager.stepTrigger()->stepDict.empty());
    EXPECT_FALSE(NewbieGuideManager::watcher().isNewUser());
    EXPECT_TRUE(Reported().empty());
}

TEST_F(NewbieGuideManagerTest, ALocalKeyStepAboveTheMarkedRowsIsTheStepAndReportedAgain) {
    user->Account.guideSteps = (1ull << 9) - 1; // rows 0 to 8 done ...
    user->Account.guideSteps |= 1ull << 9;      // ... and 9
    // The step is stored as a JSON string. Here 12 beats the mask's highest row, 9, so the server
    // lacks it and it has to be sent again.
    persist->Save(NewbieGuideManager::kPersistFile, nlohmann::json("12"));
    Start({.config = {Row(9, 1, 8), Row(13, 1, 12)}});
    manager.beginListening();
    EXPECT_EQ(manager.step(), 12);
    EXPECT_EQ(changes, std::vector<int>{12});
    ASSERT_FALSE(Reported().empty());
    // Only the first report is checked, since step 12 also triggers row 13.
    EXPECT_EQ(Reported().front(), 12u);
}

// Text that is no number must not stop the guide: the step falls back to the mask, where 0b111
// gives 2. No scenario is loaded for the rows, so nothing is reported.
TEST_F(NewbieGuideManagerTest, AnUnreadableLocalFileReadsAsNoStep) {
    persist->Save(NewbieGuideManager::kPersistFile, nlohmann::json("twelve"));
    Start({.config = {Row(2, 1, 1), Row(3, 1, 2)}});
    user->Account.guideSteps = 0b111;
    manager.beginListening();
    EXPECT_EQ(manager.step(), 2);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(NewbieGuideManagerTest, AMaskUpdateDispatchesOnlyItsHighestGuideBit) {
    Start({});
    Core::PB::S_Player_GuideStep_0x24 reply;
    reply.guideSteps = (1u << 5) | (1u << 7);
    manager.guideStepChange(reply);
    EXPECT_EQ(changes, std::vector<int>{7});
    // The dispatched step is also saved locally, which is what beginListening compares with the
    // mask at the next login.
    EXPECT_EQ(persist->Load(NewbieGuideManager::kPersistFile), nlohmann::json("7"));
    // The same mask again changes nothing.
    manager.guideStepChange(reply);
    EXPECT_EQ(changes, std::vector<int>{7});
    // Bit 48 (an automatic guide) is only stored.
    reply.guideSteps |= 1ull << 48;
    manager.guideStepChange(reply);
    EXPECT_EQ(changes, std::vector<int>{7});
    EXPECT_EQ(user->Account.guideSteps, reply.guideSteps);
    EXPECT_EQ(persist->Load(NewbieGuideManager::kPersistFile), nlohmann::json("7"));
}

TEST_F(NewbieGuideManagerTest, TwoRowsOnOneTriggerLeaveTheHigherOne) {
    // The higher row comes first in the list, so the test would fail if a later row simply
    // replaced an earlier one. The mask 0b11 gives step 1, which leaves trigger 3 unplayed.
    Start({.config = {Row(4, 1, 3), Row(2, 2, 3)}});
    user->Account.guideSteps = 0b11;
    manager.beginListening();
    ASSERT_EQ(manager.stepTrigger()->stepDict.count(3), 1u);
    EXPECT_EQ(manager.stepTrigger()->stepDict.at(3).id, 4);
}

TEST_F(NewbieGuideManagerTest, ListeningStartsAgainAfterALogout) {
    Start({.config = {Row(0, 1, -1)}}, {.configs = {Scenario(1)}});
    manager.beginListening();
    // Logging out clears the mask and the mark that listening has begun; without the latter the
    // second beginListening would do nothing.
    manager.Logout();
    EXPECT_EQ(user->Account.guideSteps, 0u);
    // The next login's player is not taken for a new one before its own start.
    EXPECT_FALSE(NewbieGuideManager::watcher().isNewUser());
    manager.beginListening();
    EXPECT_EQ(changes, (std::vector<int>{-1, -1}));
}

TEST_F(NewbieGuideManagerTest, TheFactionReplyWithoutTheHomeCityStoresAndAnnouncesTheFaction) {
    Start({});
    auto finished = std::make_shared<Core::CountryChooseFinishSignal>();
    // The signal is set by hand, as no binder fills it in here.
    manager.countryChooseFinishSignal = finished;
    int dispatched = 0;
    finished->AddListener([&dispatched] { ++dispatched; });
    Core::PB::S_Player_ChangeFactionRes_0x25 reply;
    reply.faction = 2;
    manager.changeFaction(reply);
    EXPECT_EQ(user->Account.faction, 2u);
    EXPECT_EQ(dispatched, 1) << "the country is chosen even with no closing sequence to play";
}

TEST_F(NewbieGuideManagerTest, FirstTimeAnimationsAreReportedAboveTheAutomaticGuides) {
    Start({});
    manager.setFirstAnimationStep(3);
    // Animation 3 goes out as step 50 + 3 = 53, the same bit that hasFirstAnimation(3) reads.
    EXPECT_EQ(Reported(), std::vector<std::uint32_t>{53});
}

} // namespace
} // namespace Vek::Module::NewbieGuide::Testing
