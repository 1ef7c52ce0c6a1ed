// The quests and the sign-in as a player reaches them: the HUD's quest button opens
// the quest window, the completed palace quest is claimed and its rewards show; the
// sign-in button opens the calendar, today's cell signs in and the day's reward shows.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class ActivitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(ActivitiesTest, TheQuestWindowClaimsACompletedQuest) {
    const std::string shot = kBuild + "/tests/e2e/road/quest-claim.png";
    std::filesystem::remove(shot);
    const std::string row = "QuestPanel/Containers/0/Grid/0/";
    const std::string script = WriteScript("quests",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu66\n"
                                           "expect-text " +
                                               row +
                                               "Name Lord of the palace  (2/2)\n"
                                               "click " +
                                               row +
                                               "GetReward\n"
                                               "expect-text ItemGetView/Confirm/Label OK\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "quests");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x1C2), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(ActivitiesTest, TheSignInWindowSignsInToday) {
    const std::string shot = kBuild + "/tests/e2e/road/sign-in.png";
    std::filesystem::remove(shot);
    // Four sign-ins this month: today's is the fifth, cell 4 of the calendar.
    const std::string script = WriteScript("signin",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu97\n"
                                           "expect-shown RegisterView/MonthView/Grid/4/Effect\n"
                                           "click RegisterView/MonthView/Grid/4\n"
                                           "expect-text ItemGetView/Confirm/Label OK\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "signin");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x561), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
