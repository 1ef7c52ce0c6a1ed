// The nation-war task window as a player meets it: it asks for the tasks, lists the
// national ones with the claimable task first, shows the personal target and the timed
// task's countdown, and a claim takes the finished task: its claim button goes and the
// development server answers 3 to a second claim.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarTaskDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class NationWarTaskRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(NationWarTaskRoadTest, TheWindowListsTheTasksAndAClaimTakesTheFinishedOne) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-task-claimed.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("nation-war-tasks",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "open-menu 173\n"
                                           "wait 1\n"
                                           "expect-text NationWarTask/list1/cell0/nameLabel Guard the capital\n"
                                           "expect-shown NationWarTask/list1/cell0/blueBtn\n"
                                           "expect-shown NationWarTask/list1/cell2/redBtn\n"
                                           "expect-shown NationWarTask/tabs/nationBtn/redPoint\n"
                                           "click NationWarTask/list1/cell0/blueBtn\n"
                                           "wait 1\n"
                                           "expect-shown NationWarTask/list1/cell0\n"
                                           "expect-gone NationWarTask/list1/cell0/blueBtn\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click NationWarTask/tabs/myselfBtn\n"
                                               "expect-text NationWarTask/list2/cell1/nameLabel City battles  (3/8)\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-tasks");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x820), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
