// The cross-server tournament as a player meets it: the HUD's button opens the entry,
// whose enter button leads into stage 1 with the group, the score bar and four opponents.
// Touching the first opponent walks the own figure to it and opens the player tip; its
// challenge is a type-25 fight reported once headless and then shown again without a
// report; the item window follows, and once it is closed the panel shows the new score.
// The vassal button asks for the player's vassals and their list opens with one row each.
// Beating the fourth opponent lifts the player into the next group: the group's effect
// plays, its button sends the badge flying, the gate opens and the figures walk back in.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Plays stage 1 by script in a client process, then checks what its windows showed against what
// the server side recorded. Each test keeps one order: set the desk's stage, clear old pictures,
// write the script, run the client, and only then read the results. A step that fails inside the
// client reaches the test through the exit code, so that is asserted ahead of the counts. The
// state shared with the run is peers: its game member holds the tournament desk, the message
// counts and the battle records.
class TournamentRoadTest : public DemoRoadTest {};

// The slots count from zero, so avatar0 is the first opponent. His win is worth 40: the score goes
// from 5 to 5 + 40 = 45 of 100, and the challenges left from 3 to 2 of 5. Both labels are read
// before and after the fight, so a panel that never refreshes fails the script.
TEST_F(TournamentRoadTest, AStageOneChallengeIsFoughtTwiceAndRaisesTheScore) {
    // Set before the client starts, because the entry asks for the status on its way in; the
    // script then counts on enterBtn being offered and enterBtn2 being gone.
    peers.game.Tournament().SetStage(1);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-stage1-score.png";
    // A picture left by an earlier run would satisfy the check at the end even if this run took
    // none. Removing a file that isn't there is no error.
    std::filesystem::remove(shot);
    // The fight runs twice but the script closes a single BattleResult, since the headless pass
    // has no window.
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
    // Fatal on purpose: after a broken run the counts below would only add misleading failures.
    // The client's output goes into the message, as it tells which step stopped.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // At least one, as this code may be sent again during the visit, and so may 0x711. The exact
    // counts, such as the one challenge 0x703, fail on a repeat as well as on a missing message.
    EXPECT_GE(peers.game.Count(0x709), 1u) << "the entry asks for the status";
    EXPECT_EQ(peers.game.Count(0x700), 1u);
    EXPECT_GE(peers.game.Count(0x711), 1u);
    EXPECT_EQ(peers.game.Count(0x703), 1u);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    // Tested before it is dereferenced: without a recorded end for this player there is no result
    // to read, and the assertion leaves the test here.
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    // An odd result means a win, so 1 and 3 would pass while 0 and 2 would not.
    EXPECT_EQ(end->result % 2, 1u) << "the demo lord wins";
    // The desk's own score, built from its constants, has to agree with the 45 the script reads in
    // the panel. Changing either constant means changing the script's label texts too.
    EXPECT_EQ(peers.game.Tournament().Score("demo"),
              TournamentDesk::kStartScore + TournamentDesk::kSlotPoints[0]);
    // The order matters: file_size throws on a missing file, so exists has to be asked first. The
    // size check catches a picture that was created but left empty.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The list is checked by its first two rows, each with its own name, so a list that repeats one
// vassal in every row fails.
TEST_F(TournamentRoadTest, TheVassalButtonListsTheVassalsWithTheirRanks) {
    peers.game.Tournament().SetStage(1);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-stage1-vassals.png";
    std::filesystem::remove(shot);
    // Builds one complete script line, newline included, so calls can be joined directly.
    // rowText(0, "rankLabel1", "1") gives "expect-text
    // GlobalPVPStage1VassalList/gridList/grid/row0/profabCell/rankLabel1 1". The text comes last
    // in the line and may hold spaces, as "Ma Chao" does.
    const auto rowText = [](int row, const std::string& part, const std::string& text) {
        return "expect-text GlobalPVPStage1VassalList/gridList/grid/row" + std::to_string(row) +
               "/profabCell/" + part + " " + text + "\n";
    };
    // The picture is taken while the list is still open. The newline straight after its path keeps
    // the following click from becoming part of the file name.
    const std::string script = WriteScript(
        "tournament-vassals", std::string("wait-state 17\n"
                                          "wait 3\n"
                                          "click Menu230\n"
                                          "click GlobalPVPView/enterBtn\n"
                                          "expect-shown GlobalPVPStage1/leftUI/vassalBtn\n"
                                          "click GlobalPVPStage1/leftUI/vassalBtn\n") +
                                  rowText(0, "myNameLabel", "Ma Chao") + rowText(0, "rankLabel1", "1") +
                                  rowText(1, "myNameLabel", "Huang Zhong") +
                                  "expect-gone GlobalPVPStage1VassalList/imageShow\n"
                                  "wait 0.5\n"
                                  "screenshot " +
                                  shot + "\nclick GlobalPVPStage1VassalList/CloseButton\n" +
                                  "expect-gone GlobalPVPStage1VassalList/gridList\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "tournament-vassals");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x713), 1u) << "one vassal request";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// avatar3 is the fourth slot, counted from zero. The group's label is read as 青铜 before the fight
// and as 白银 after the effect, so the script proves the change and not just the final name.
TEST_F(TournamentRoadTest, BeatingTheFourthOpponentPlaysThePromotionIntoTheNextGroup) {
    peers.game.Tournament().SetStage(1);
    std::filesystem::create_directories(kHere);
    const std::string effectShot = kHere + "/tournament-stage1-promotion.png";
    const std::string afterShot = kHere + "/tournament-stage1-promoted.png";
    for (const std::string& shot : {effectShot, afterShot}) std::filesystem::remove(shot);
    // The first picture has to come before the click on effectPanel/btn, because that click takes
    // the panel away. The second waits until noClickBox is gone and avatar0 is back, so it shows
    // the arena ready for play.
    const std::string script = WriteScript("tournament-promotion",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu230\n"
                                           "click GlobalPVPView/enterBtn\n"
                                           "expect-text GlobalPVPStage1/leftUI/upIconLabel 青铜\n"
                                           "click GlobalPVPStage1/arena/avatar3/avatar\n"
                                           "expect-shown GlobalPVPPlayeTip/chanllengeBtn\n"
                                           "click GlobalPVPPlayeTip/chanllengeBtn\n"
                                           "expect-shown BattleResult/Close\n"
                                           "click BattleResult/Close\n"
                                           "expect-shown ItemGetView/Confirm\n"
                                           "wait 0.5\n"
                                           "click ItemGetView/Confirm\n"
                                           "expect-shown GlobalPVPStage1/effectPanel/effect1\n"
                                           "expect-shown GlobalPVPStage1/effectPanel/btn\n"
                                           "screenshot " +
                                               effectShot +
                                               "\n"
                                               "click GlobalPVPStage1/effectPanel/btn\n"
                                               "expect-gone GlobalPVPStage1/effectPanel\n"
                                               "expect-text GlobalPVPStage1/leftUI/upIconLabel 白银\n"
                                               "expect-gone GlobalPVPStage1/noClickBox\n"
                                               "expect-shown GlobalPVPStage1/arena/avatar0\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               afterShot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "tournament-promotion");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The window's label alone could change without the server; this asks the desk itself, where
    // the group after the promotion is number 1.
    EXPECT_EQ(peers.game.Tournament().Group("demo"), 1u);
    for (const std::string& shot : {effectShot, afterShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

} // namespace
} // namespace Vek::DevServer
