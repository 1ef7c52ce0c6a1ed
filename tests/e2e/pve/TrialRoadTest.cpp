// The trial as a player meets it: the HUD's trial button opens the map at level 1,
// the challenge opens the reinforcement panel, the confirmed reinforcement sends the
// heroes to the boss and the fight request out; the server's battle runs to its end,
// the map comes back, the reward list shows the victory's rewards, and once it is
// confirmed the heroes march on to level 2. The map's rank button shows the lords ahead
// and the player's rank by its best run; its award button lists the levels with special
// rewards. The sweep takes the run to its best level at once and lists each level's rewards.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TrialDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Drives a real client through the trial map by script and then checks both ends: the client by
// its exit code and screenshots, the server by what the fixture's peers recorded. Every test here
// follows the same path: old pictures are removed, a script is written, the client runs it to its
// end, and only then are the results read. Message counts and the trial desk's state are read from
// the same peers the client was run against. The scripts expect the demo user's run to start at
// level 1, so a changed starting state breaks the expectations that follow from it.
class TrialRoadTest : public DemoRoadTest {};

TEST_F(TrialRoadTest, TheFirstLevelIsFoughtRewardedAndMarchedPast) {
    // The folder may already exist, which create_directories accepts, and remove does nothing for
    // a picture that isn't there. Clearing old pictures matters because the size checks at the end
    // could otherwise pass on files left by an earlier run.
    std::filesystem::create_directories(kHere);
    const std::string rewards = kHere + "/trial-rewards.png", next = kHere + "/trial.png",
                      opening = kHere + "/trial-rewards-opening.png", panel = kHere + "/trial-reinforce.png";
    for (const std::string& file : {rewards, next, opening, panel}) std::filesystem::remove(file);
    // The steps follow the client's own order of windows, and each click comes after the step that
    // brings up its target. No fixed wait spans the battle: BattleUI/Wave must show, then
    // BattleResult/Close, however long the fight lasts. The opening picture is taken 0.1 after the
    // title appears, while the reward window is still moving, and the other one 0.5 after the
    // confirm button shows. The level label reads 1 before the fight and must read 2 after the
    // march, and block_panel must be gone before the last picture.
    const std::string script = WriteScript("trial",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu61\n"
                                           "expect-text Trial/ui/levelContain/labels/1 1\n"
                                           // The level's boss (hero 201) stands idle facing the
                                           // player's heroes (its right-facing figure mirrored), its
                                           // soldiers beside it.
                                           "expect-sprite Trial/content/enemy hero_201_idle_90_0\n"
                                           "expect-shown Trial/content/enemyTroop/0\n"
                                           "wait 1\n"
                                           "click Trial/ui/btnChallenge\n"
                                           "expect-shown Trial/reinforce/slot0\n"
                                           // The reinforcement's leader (hero 103, potential 150)
                                           // wears the frame of its colour.
                                           "expect-sprite Trial/reinforce/slot0/back T_FormRein_Icon5\n"
                                           "screenshot " +
                                               panel +
                                               "\n"
                                               "click Trial/reinforce/slot0\n"
                                               "click Trial/reinforce/confirm\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               // The map is back; the victory's rewards come first,
                                               // their window's title sliding in as it fades up.
                                               "expect-shown TrialRewardList/Title\n"
                                               "wait 0.1\n"
                                               "screenshot " +
                                               opening +
                                               "\n"
                                               "expect-shown TrialRewardList/btnConfirm\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               rewards +
                                               "\n"
                                               "click TrialRewardList/btnConfirm\n"
                                               "expect-gone TrialRewardList/btnConfirm\n"
                                               // The march through the gates to the next level.
                                               "expect-text Trial/ui/levelContain/labels/1 2\n"
                                               "expect-gone Trial/block_panel\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               next + "\n");
    // Info-level logging is asked for here because the last check searches the captured output for
    // a line of the client's log.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "trial");
    // A fatal check, so a failed client ends the test here with its output printed. The checks
    // below would only add noise, and the file sizes would throw for pictures never taken.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The count is exact: a challenge that sent its message twice fails just as one that sent
    // none.
    EXPECT_EQ(peers.game.Count(0x231), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the battle's end reached the server";
    // The desk counts levels passed while the map's label shows the level to fight next, so one
    // passed level goes with the label 2 that the script expects.
    EXPECT_EQ(peers.game.Trial().PassedLevels("demo"), 1u) << run.output;
    // Only a lower bound, so the test holds however many stars the fight earns from one upwards.
    EXPECT_GE(peers.game.Trial().Stars("demo", 1), 1u) << run.output;
    // file_size throws for a missing file instead of returning 0, so a picture that was never
    // written fails the test through the exception and an empty one through the comparison.
    EXPECT_GT(std::filesystem::file_size(rewards), 0u);
    EXPECT_GT(std::filesystem::file_size(next), 0u);
    EXPECT_GT(std::filesystem::file_size(opening), 0u);
    EXPECT_GT(std::filesystem::file_size(panel), 0u);
    EXPECT_NE(run.output.find("all tween play end"), std::string::npos)
        << "the opening timeline played to its end";
}

// Opens both windows in one client session. The rank window is closed and seen gone before the
// award button is clicked, so the second click falls on the map and not on a window above it.
TEST_F(TrialRoadTest, TheRankAndAwardWindowsOpenFromTheMap) {
    std::filesystem::create_directories(kHere);
    const std::string rank = kHere + "/trial-rank.png", award = kHere + "/trial-award.png";
    std::filesystem::remove(rank);
    std::filesystem::remove(award);
    // The name label is compared with its colour tags included, so a change of colour fails the
    // step as much as a change of name. Counting rows from 0, row 3 is the fourth lord, which fits
    // the demo player's own rank of 5. The award list's row 0 is titled for level 2, so row
    // numbers there are not level numbers.
    const std::string script = WriteScript(
        "trial-rank",
        "wait-state 17\n"
        "wait 1\n"
        "click Menu61\n"
        "expect-text Trial/ui/levelContain/labels/1 1\n"
        "click Trial/ui/btn4/btnRank\n"
        "expect-text TrialRank/list/Grid/3/itemTemplate/nameLabel [d7bd70]【君主】[-][ffe11a]Wei Yan[-]\n"
        "expect-text TrialRank/labelRank 第5名\n"
        "wait 0.5\n"
        "screenshot " +
            rank +
            "\n"
            "click TrialRank/btnClose\n"
            "expect-gone TrialRank/labelRank\n"
            "click Trial/ui/btn3/btnReward\n"
            "expect-text TrialAward/scroll/0/label_level 第2层奖励\n"
            "wait 0.5\n"
            "screenshot " +
            award + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "trial-rank");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One opening of the rank window must cost one message. The award window is judged by its text
    // alone.
    EXPECT_EQ(peers.game.Count(0x234), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(rank), 0u);
    EXPECT_GT(std::filesystem::file_size(award), 0u);
}

// Sweeps from a fresh run, without fighting a battle: the label must read 1 before the button is
// clicked, so the two levels found passed at the end come from the sweep.
TEST_F(TrialRoadTest, TheSweepPassesTheLevelsOfTheBestRun) {
    std::filesystem::create_directories(kHere);
    const std::string sweep = kHere + "/trial-sweep.png";
    std::filesystem::remove(sweep);
    const std::string script = WriteScript("trial-sweep",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu61\n"
                                           "expect-text Trial/ui/levelContain/labels/1 1\n"
                                           "click Trial/ui/btn1/btnWipe\n"
                                           "expect-shown TrialWipe/scroll/levelContain/1\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               sweep + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "trial-sweep");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x233), 1u) << run.output;
    // Checks the server's side of the sweep, where the script has only seen the entry for level 1
    // in the list. The same two levels make the map's label 3 in the new-day test.
    EXPECT_EQ(peers.game.Trial().PassedLevels("demo"), 2u) << "the best run's two levels";
    EXPECT_GT(std::filesystem::file_size(sweep), 0u);
}

// The sweep comes first so that there is something to reset. It moves the label from 1 to 3, and
// only then does a label of 1 after the day change prove that the run began again. Without the
// sweep the last expectation would hold even if the new day did nothing.
TEST_F(TrialRoadTest, ANewDayStartsTheRunAgainFromTheFirstLevel) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/trial-new-day.png";
    std::filesystem::remove(shot);
    // The map is left before the developer panel is opened and entered again after the day has
    // passed, so the final label belongs to a newly opened map. kDeveloperPanelTaps is wrapped in
    // std::string so that the + joins strings, and the fragments it and kPassADay add must be
    // whole script lines, as the next step starts right after them.
    const std::string script = WriteScript("trial-new-day",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu61\n"
                                           "click Trial/ui/btn1/btnWipe\n"
                                           "expect-shown TrialWipe/returnBtn\n"
                                           "click TrialWipe/returnBtn\n"
                                           "expect-text Trial/ui/levelContain/labels/1 3\n"
                                           "wait 1\n"
                                           "click Trial/ui/btnQuit\n"
                                           "wait 1\n" +
                                               std::string(kDeveloperPanelTaps) + kPassADay +
                                               "wait 1\n"
                                               "click DebugModuleView/Close\n"
                                               "click Menu61\n"
                                               "expect-text Trial/ui/levelContain/labels/1 1\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "trial-new-day");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Goes to the elite layer and back, since each state has to be undone as well as set. The strip
// marks the chosen layer with trial_btnUp and the other with trial_btnDown, and the number at the
// end of the sprite is the layer's: 0 up and 1 down at first, the reverse after the click. The two
// titles are separate widgets, so each switch checks that one is gone and the other in use.
TEST_F(TrialRoadTest, TheOpenEliteLayerIsReachedFromTheLayerStrip) {
    std::filesystem::create_directories(kHere);
    const std::string elite = kHere + "/trial-elite.png";
    std::filesystem::remove(elite);
    // The demo lord's best run of two levels opens the first elite layer.
    const std::string script = WriteScript("trial-elite",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu61\n"
                                           "expect-sprite Trial/ui/eliteBtnsParent/0 trial_btnUp_0\n"
                                           "expect-sprite Trial/ui/eliteBtnsParent/1 trial_btnDown_1\n"
                                           "expect-shown Trial/ui/title\n"
                                           "click Trial/ui/eliteBtnsParent/1\n"
                                           "expect-sprite Trial/ui/eliteBtnsParent/1 trial_btnUp_1\n"
                                           "expect-sprite Trial/ui/eliteBtnsParent/0 trial_btnDown_0\n"
                                           "expect-sprite Trial/content/Back T_Trial_Back_1\n"
                                           "expect-sprite Trial/ui/title2 trial_title_1\n"
                                           "expect-gone Trial/ui/title\n"
                                           // The normal trial's sweep, reset and award buttons go.
                                           "expect-gone Trial/ui/btn1/btnWipe\n"
                                           "expect-gone Trial/ui/btn3/btnReward\n"
                                           "expect-shown Trial/ui/btn4/btnRank\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               elite +
                                               "\n"
                                               // Back on the normal trial, its title returns.
                                               "click Trial/ui/eliteBtnsParent/0\n"
                                               "expect-shown Trial/ui/title\n"
                                               "expect-shown Trial/ui/btn1/btnWipe\n"
                                               "expect-gone Trial/ui/title2\n"
                                               "expect-sprite Trial/content/Back T_Trial_Back_0\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "trial-elite");
    // No message is counted and no desk state read in this test, so the script's own steps,
    // reported through the exit code, carry nearly all of it.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(elite), 0u);
}

} // namespace
} // namespace Vek::DevServer
