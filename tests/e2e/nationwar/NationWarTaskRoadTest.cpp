// The union war's entry and the nation-war task window as a player meets them: with the
// union war opening against Shu, the head-up display's button opens the entry, which
// shows Shu and its two enemies and a usable enter button; its task button opens the
// task window, which asks for the tasks, lists the national ones with the claimable task
// first and the personal target, and a claim takes the finished task, whose claim button
// goes and whose cell leaves the list once the reward window closes; the entry's ranking
// opens on the union war's board.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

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

TEST_F(NationWarTaskRoadTest, TheUnionEntryLeadsToTheTasksAndAClaimTakesTheFinishedOne) {
    // The union war opening (5) with Shu (1) as its target.
    peers.game.NationWar().SetStatus(5u | (1u << 3));
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nation-war-task-claimed.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("nation-war-tasks",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu413\n"
                    "expect-shown NWUnionEntry/UnionEnterBtn\n"
                    "expect-gone NWUnionEntry/UnionDisableBtn\n"
                    "expect-shown NWUnionEntry/flag2\n"
                    "click NWUnionEntry/questBtn\n"
                    "wait 1\n"
                    "expect-text NationWarTask/list1/cell0/nameLabel Guard the capital\n"
                    "expect-shown NationWarTask/list1/cell0/blueBtn\n"
                    "expect-gone NationWarTask/list1/cell2/redBtn\n"
                    "expect-shown NationWarTask/tabs/nationBtn/redPoint\n"
                    "click NationWarTask/list1/cell0/blueBtn\n"
                    "wait 1\n"
                    "expect-shown NationWarTask/list1/cell0\n"
                    "expect-gone NationWarTask/list1/cell0/blueBtn\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click TrialRewardList/btnConfirm\n"
                        "wait 1.5\n"
                        "expect-gone NationWarTask/list1/cell2\n"
                        "click NationWarTask/tabs/myselfBtn\n"
                        "expect-text NationWarTask/list2/cell1/nameLabel City battles  (3/8)\n"
                        "wait 0.5\n"
                        "click NWUnionEntry/rankBtn\n"
                        "wait 2\n"
                        "expect-shown NationWarRank/leftList\n"
                        "expect-shown NationWarRank/unionView\n"
                        "expect-gone NationWarRank/sigeRank\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-tasks");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x805), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x820), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x841), 1u) << "the rank window opens on the siege board" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
