// Stage 2 of the cross-server tournament as a player meets it: the entry leads into the
// overview, whose first cell opens the own group with the own lord at place 8; tapping
// the player at place 6 offers the challenge, a type-25 fight; the won fight's rank
// change puts the own lord on place 6.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TournamentStagesRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        peers.game.Tournament().SetStage(2);
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(TournamentStagesRoadTest, AStageTwoChallengeSwapsTheTwoPlaces) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-stage2-swap.png";
    std::filesystem::remove(shot);
    const std::string slot5 = "GlobalPVPStage2Round/mapImage/round1Players/slot5/avatar5";
    const std::string slot7 = "GlobalPVPStage2Round/mapImage/round1Players/slot7/avatar7";
    const std::string script =
        WriteScript("tournament-stage2",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu230\n"
                    "click GlobalPVPView/enterBtn\n"
                    "expect-shown GlobalPVPStage2/cells/cell1\n"
                    "expect-shown GlobalPVPStage2/headIconContainer\n"
                    "click GlobalPVPStage2/cells/cell1\n"
                    "expect-shown " +
                        slot5 +
                        "\n"
                        "expect-text GlobalPVPStage2Round/leftUI/infoBG1/rankLabel 我的排名：8\n"
                        "expect-text " +
                        slot7 +
                        "/heroContainer/nameLabel DemoLord\n"
                        "screenshot " +
                        kHere +
                        "/tournament-stage2-group.png\n"
                        "click " +
                        slot5 +
                        "\n"
                        "expect-shown GlobalPVPPlayeTip/chanllengeBtn\n"
                        "wait 0.5\n"
                        "click GlobalPVPPlayeTip/chanllengeBtn\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone GlobalPVPPlayeTip/chanllengeBtn\n"
                        "expect-text GlobalPVPStage2Round/leftUI/infoBG1/rankLabel 我的排名：6\n"
                        "expect-text " +
                        slot5 +
                        "/heroContainer/nameLabel DemoLord\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "tournament-stage2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x721), 1u) << "the own group is asked for once";
    EXPECT_EQ(peers.game.Count(0x703), 1u);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    EXPECT_EQ(peers.game.Tournament().GroupOrder("demo").at(5), 10002u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
