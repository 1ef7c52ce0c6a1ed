// The cross-server tournament as a player meets it: the HUD's button opens the entry,
// whose enter button leads into stage 1 with the group, the score bar and four opponents.
// Touching the first opponent walks the own figure to it and opens the player tip; its
// challenge is a type-25 fight reported once headless and then shown again without a
// report; the item window follows, and once it is closed the panel shows the new score.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class TournamentRoadTest : public DemoRoadTest {};

TEST_F(TournamentRoadTest, AStageOneChallengeIsFoughtTwiceAndRaisesTheScore) {
    peers.game.Tournament().SetStage(1);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-stage1-score.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("tournament",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu230\n"
                    "expect-shown GlobalPVPView/enterBtn\n"
                    "expect-gone GlobalPVPView/enterBtn2\n"
                    "click GlobalPVPView/enterBtn\n"
                    "expect-shown GlobalPVPStage1/arena/avatar3/headIcon\n"
                    "expect-text GlobalPVPStage1/leftUI/progressContainer/progressLabel 5/100\n"
                    "expect-text GlobalPVPStage1/leftUI/challageLabel 剩余挑战：3/5\n"
                    "expect-shown GlobalPVPStage1/arena/avatar1/failText\n"
                    "click GlobalPVPStage1/arena/avatar0/avatar\n"
                    "expect-shown GlobalPVPPlayeTip/chanllengeBtn\n"
                    "expect-text GlobalPVPPlayeTip/sLanbel 胜利积分：40\n"
                    "click GlobalPVPPlayeTip/chanllengeBtn\n"
                    "expect-shown BattleUI/Wave\n"
                    "expect-shown BattleResult/Close\n"
                    "click BattleResult/Close\n"
                    "expect-shown ItemGetView/Confirm\n"
                    "wait 0.5\n"
                    "click ItemGetView/Confirm\n"
                    "expect-text GlobalPVPStage1/leftUI/progressContainer/progressLabel 45/100\n"
                    "expect-text GlobalPVPStage1/leftUI/challageLabel 剩余挑战：2/5\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "tournament");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(peers.game.Count(0x709), 1u) << "the entry asks for the status";
    EXPECT_EQ(peers.game.Count(0x700), 1u);
    EXPECT_GE(peers.game.Count(0x711), 1u);
    EXPECT_EQ(peers.game.Count(0x703), 1u);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_EQ(end->result % 2, 1u) << "the demo lord wins";
    EXPECT_EQ(peers.game.Tournament().Score("demo"),
              TournamentDesk::kStartScore + TournamentDesk::kSlotPoints[0]);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
