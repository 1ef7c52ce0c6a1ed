// The ranked arena as a player meets it: the arena structure's option opens the arena
// window, which shows the own standing and the opponents on the preliminary stage, whose
// figure group spans the screen's width; the vacant first place takes no touch; an
// opponent's tip attacks, the type-10 battle runs on the kernel, ends with its item word
// in the item window, and the won challenge swaps the ranks; the report (shared into a
// channel), the champions and the team's rank list follow, whose rule button opens the
// arena's rules.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/ArenaDesk.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Plays the arena in the client and compares what its windows say with what the arena and battle
// desks hold afterwards. The first test is one long session in which later windows depend on
// earlier steps: the attack makes the new rank and the report, and the report is what gets shared.
// The second puts the desk into the finals before the client starts and shows that the same rank
// button then leads to another window. Both check the client's exit code first, as the server's
// records mean little after a failed script.
class ArenaRoadTest : public DemoRoadTest {};

// Kept as a single session because the report list is empty until the attack has been fought. The
// rank label goes from 120 to 102 by the won challenge, and the same 102 is expected again in the
// report's text and on the server.
TEST_F(ArenaRoadTest, AnAttackFromTheArenaWindowIsFoughtAndTheNewRankShown) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/arena-rank.png";
    const std::string stageShot = kHere + "/arena-stage.png";
    const std::string reportsShot = kHere + "/arena-reports.png";
    const std::string ranksShot = FreshShot(kHere + "/arena-preliminary-ranks.png");
    // Old pictures go before the run, so that a size above 0 at the end can only come from this
    // run. A file that isn't there is no error.
    std::filesystem::remove(shot);
    std::filesystem::remove(stageShot);
    std::filesystem::remove(reportsShot);
    // The slots' common path, ending in a slash so that names such as slot1/player/avatar can be
    // appended directly.
    const std::string stage = "ContestView/playerContainer/preliminaryContent/";
    // The order of steps carries much of the proof. Slot 0 is clicked first and must open no tip,
    // because once slot 1 has opened it that could no longer be seen. The report list is checked
    // empty on the first tab before the second is chosen, which shows that the tabs filter by
    // side. The wait before clicking tab1 lets the window make its own choice of the first tab,
    // which would otherwise undo the click. The share window is closed once unused, then opened
    // again and used.
    const std::string script =
        WriteScript("arena",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/9/Image\n"
                    "click ImperialCity/OptionView/Cells/118\n"
                    "expect-text ContestView/leftFrame/labels/grid/rankLable 排名：120\n"
                    "expect-text ContestView/leftFrame/labels/grid/teamNameLable 赤队\n"
                    "expect-shown ContestView/playerContainer/uiImage\n"
                    "expect-shown " +
                        stage +
                        "slot4\n"
                        "wait 1\n"
                        "screenshot " +
                        stageShot +
                        "\n"
                        "expect-shown " +
                        stage +
                        "slot0/player/lost\n"
                        "expect-gone " +
                        stage +
                        "slot0/player/lableContainer\n"
                        "click " +
                        stage +
                        "slot0/player/avatar\n"
                        "expect-gone ContestView/playerTip\n"
                        "expect-shown " +
                        stage +
                        "slot1/player/woman/figure\n"
                        "expect-shown " +
                        stage +
                        "slot2/player/man/figure\n"
                        "click " +
                        stage +
                        "slot1/player/avatar\n"
                        "expect-shown ContestView/playerTip/attackButton\n"
                        "click ContestView/playerTip/attackButton\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "expect-shown ItemGetView/Confirm\n"
                        "click ItemGetView/Confirm\n"
                        "wait 0.5\n"
                        "expect-gone ItemGetView\n"
                        "expect-text ContestView/leftFrame/labels/grid/rankLable 排名：102\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        // The attack is a report of side 0, on the second tab.
                        "click ContestView/replayBtn\n"
                        "expect-gone ContestView/redPoint\n"
                        "expect-gone ContestReplayView/list/grid/row0\n"
                        // The window selects its first tab when it is shown.
                        "wait 0.5\n"
                        "click ContestReplayView/tab1\n"
                        "expect-shown ContestReplayView/tab1/selected\n"
                        "expect-gone ContestReplayView/tab0/selected\n"
                        "expect-shown ContestReplayView/list/grid/row0/item/flagWin\n"
                        "expect-text ContestReplayView/list/grid/row0/item/timeLabel 1分钟前\n"
                        // A won player fight of side 0: the new rank, and no score change.
                        "expect-text ContestReplayView/list/grid/row0/item/describe "
                        "[11d311][11d311]排名变为102 积分未变[-]\n"
                        "screenshot " +
                        reportsShot +
                        "\n"
                        // The share window can be left without sharing, and opened again.
                        "click ContestReplayView/list/grid/row0/item/shareButton\n"
                        "expect-shown ShareReplay/Channel0\n"
                        "wait 0.5\n"
                        "click ShareReplay/Close\n"
                        "expect-gone ShareReplay/Channel0\n"
                        "wait 0.5\n"
                        "click ContestReplayView/list/grid/row0/item/shareButton\n"
                        "expect-shown ShareReplay/Channel0\n"
                        "click ShareReplay/Channel0\n"
                        "expect-gone ShareReplay/Channel0\n"
                        // The notice of the share is closed by its button.
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "wait 0.5\n"
                        "click ContestReplayView/closeBtn\n"
                        "wait 0.5\n"
                        // Two champions and a placeholder.
                        "click ContestView/historyBtn\n"
                        "expect-text ContestHistoryPanel/player0/nameLabel Lu Bu\n"
                        "expect-shown ContestHistoryPanel/player2/ketchWidget\n"
                        "expect-text ContestHistoryPanel/player2/ketchWidget/nameLabel1 虚位以待\n"
                        "expect-gone ContestHistoryPanel/toRSprite\n"
                        "click ContestHistoryPanel/closeBtn\n"
                        "wait 0.5\n"
                        "click ContestView/rankBtn\n"
                        "expect-text PreContestRankPanel/list/grid/row0/item/playerName Ranked 1-1\n"
                        "expect-text PreContestRankPanel/list/grid/row0/item/playerIcon/level 30\n"
                        "expect-text PreContestRankPanel/myScore 积分：2\n"
                        "expect-shown PreContestRankPanel/list/grid/row3/item/digit0\n"
                        // The own team's tab is the one on screen.
                        "expect-shown PreContestRankPanel/tab1/selected\n"
                        "screenshot " +
                        ranksShot +
                        "\n"
                        "click PreContestRankPanel/ruleBtn\n"
                        "expect-text RulePanel/Title Arena\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "arena");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The click on the vacant slot 0 must not send a challenge, so the attack on slot 1 accounts
    // for the only one.
    EXPECT_EQ(peers.game.Count(0x411), 1u) << "one challenge went out";
    // The message behind the rank list. The script opens that list once, and the finals test
    // expects the same message for its own window.
    EXPECT_EQ(peers.game.Count(0x415), 1u);
    const auto end = peers.game.Battles().LastEnd("demo");
    // Must stop the test when there is no finished battle, since the next line reads through end.
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    // The server's own view of the swap. With the label the script has read, it shows that client
    // and desk agree on 102 and that the window did not just display a guess.
    EXPECT_EQ(peers.game.Arena().RankOf("demo"), 102u);
    const auto shares = peers.game.Battles().Shares();
    // Also fatal, as shares[0] is read next. The share window was opened twice but left by its
    // Close button the first time, so exactly one share is right and two would mean that closing
    // shares as well.
    ASSERT_EQ(shares.size(), 1u) << "the report went to a channel";
    // Only the low 24 bits are compared, whatever the bits above them hold. 910 is 0x38E, so both
    // 0x0000038E and 0x0100038E would pass.
    EXPECT_EQ(shares[0].msgId & 0xFFFFFFu, 910u);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(stageShot), 0u);
    EXPECT_GT(std::filesystem::file_size(reportsShot), 0u);
    // exists comes first because file_size throws for a missing file. Joined this way, a missing
    // picture gives an ordinary failure with the client's output printed.
    EXPECT_TRUE(std::filesystem::exists(ranksShot) && std::filesystem::file_size(ranksShot) > 0)
        << run.output;
}

TEST_F(ArenaRoadTest, InTheFinalsTheRankButtonOpensTheFinalRanks) {
    // Set before the client runs, so the arena window is opened with the finals already in force.
    // Set later, the button could still lead to the preliminary list.
    peers.game.Arena().SetState(RoleBook::kDemoUser, ArenaDesk::kFinals);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/arena-final-ranks.png";
    std::filesystem::remove(shot);
    // The same ContestView/rankBtn as in the other test, but here it must open ContestRank instead
    // of PreContestRankPanel. The final list shows the own rank and no score, while the
    // preliminary one shows 积分：2. Checking tab1 selected and tab0 not selected shows that the
    // window opens on the own team and marks one tab only.
    const std::string script = WriteScript("arena-final-ranks",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/9/Image\n"
                                           "click ImperialCity/OptionView/Cells/118\n"
                                           "expect-shown ContestView/rankBtn\n"
                                           "wait 0.5\n"
                                           "click ContestView/rankBtn\n"
                                           "expect-shown ContestRank/myRank\n"
                                           // The own team's tab is the one on screen.
                                           "expect-shown ContestRank/tab1/selected\n"
                                           "expect-gone ContestRank/tab0/selected\n"
                                           "expect-gone ContestRank/myScore\n"
                                           "expect-text ContestRank/list/grid/row0/item/playerIcon/level 30\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "arena-final-ranks");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Both stages ask for their ranks with the same message, so the count alone can't tell the
    // windows apart and the script's widget paths do that.
    EXPECT_EQ(peers.game.Count(0x415), 1u) << "the team's rank list was asked for";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
