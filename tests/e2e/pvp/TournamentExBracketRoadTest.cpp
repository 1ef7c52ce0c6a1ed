// The second tournament as a player meets it in stage 1 round 1: the register window
// sends the registration and closes, the hall of kings (menu 362) shows the past kings,
// the east flag opens its bracket (361) with the group names and the head marker on the
// own sub-group, that sub-group's players show in the sub-group window (366), a player's
// information (363) attacks him in a type-30 fight after which the sub-group shows again,
// its support ranking (367) and reports (365) open, and closing it tells the server.
// Before the battle phase the same player information takes a bet and, once confirmed,
// a flower, and each leaves its mark. Reached from the arena of the home city, a player's
// information shows the player's portrait and heroes' heads, and the support ranking,
// longer than its window, follows a finger. A new lord, whose login hears the betting
// phase, enters from the arena and registers from his own sub-group.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentExDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Runs the real client against in-process development peers and judges the run from three sides:
// the script's own expectations, which decide the exit code, the count of messages per opcode that
// reached the game peer, and the screenshots left on disk. GoogleTest builds a new fixture for
// each test, so the peers and their counts start fresh and an exact count such as 1 belongs to one
// run. A test clears old screenshots, writes its script, runs the client, and then reads the
// counts.
class TournamentExBracketRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no client is started
        // against peers that failed to come up, and the error text says why.
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    // Runs the script with the status of stage 1 round 1 pushed once the client is in.
    ClientRun Run(const std::string& script, const std::string& name, bool battling) {
        // The state callback holds this flag by reference, which is sound because the flag lives
        // in this frame and RunClient returns before the frame ends. It keeps the push to one per
        // run.
        bool pushed = false;
        return RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", name,
                         [&](int state) {
                             // The callback hears other states too, and may hear 17 more than
                             // once. Setting the flag before the timer is armed means a repeated
                             // 17 cannot queue a second status.
                             if (state != 17 || pushed) return;
                             pushed = true;
                             // The scripts start counting at state 17 as well and wait 2.5 or 3
                             // seconds before their first click or menu. A push at 0.8 therefore
                             // leaves about 1.7 seconds for the status to arrive; shorten a
                             // script's first wait or lengthen this delay and the windows may open
                             // without it. The timer fires after the callback has returned, so
                             // battling is captured by value.
                             peers.clock.After(0.8, [this, battling] {
                                 // 0x0101 is the word for stage 1 round 1 and 12 is the term. The
                                 // last argument chooses the phase: true lets the player
                                 // information offer an attack, false lets it offer the bet and
                                 // the flower.
                                 peers.game.Push(TournamentExDesk::Status(0x0101, 12, battling));
                             });
                         });
    }
    // A member and not a local of Run, because the tests read the counts from peers.game after the
    // client has ended, and the delayed push reaches it through this.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(TournamentExBracketRoadTest, RegisteringThenOpeningTheOwnBracketAndSubGroup) {
    // Creates the output directory if it is missing and does nothing if it exists, so the test can
    // run first or alone in a new build tree.
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-ex-bracket.png";
    const std::string subGroupShot = kHere + "/tournament-ex-subgroup.png";
    // Removes what an earlier run left behind. Without this the existence checks at the end would
    // pass on an old picture even if the client took none this time.
    std::filesystem::remove(shot);
    std::filesystem::remove(subGroupShot);
    // Adjacent literals join into one string and the plus signs splice in the two paths, so each
    // step must keep its own newline. The order matters: registration comes before the entry
    // window, and cell9 is clicked before cell1 to show that a sub-group outside round 1 opens
    // nothing. The 1.2 second wait between those clicks separates the refusal from the real
    // request. The fight is closed before the ranking and the reports are opened, so the sub-group
    // window must have come back for the later clicks to work.
    const std::string script = WriteScript("tournament-ex-bracket",
                                           "wait-state 17\n"
                                           "wait 2.5\n"
                                           "open-menu 364\n"
                                           "expect-shown GlobalPVPExRegister/redBtn\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExRegister/redBtn\n"
                                           "wait 0.5\n"
                                           "expect-gone GlobalPVPExRegister/redBtn\n"
                                           "open-menu 360\n"
                                           "expect-shown GlobalPVPExEntry/map/flagEast\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExEntry/leftUIObj/kingHallBtn\n"
                                           "expect-shown GlobalPVPExKingHall/players/player0/kingIcon\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExKingHall/CloseButton\n"
                                           "expect-gone GlobalPVPExKingHall/titleLabel\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExEntry/map/flagEast\n"
                                           "expect-shown GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "wait 0.5\n"
                                           "expect-text GlobalPVPExGroup/groupCellContainer/cell1/cellType1/"
                                           "cellType1_nameLabel EastGroup 1\n"
                                           "expect-shown GlobalPVPExGroup/headIconContainer/headIcon\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click GlobalPVPExGroup/groupCellContainer/cell9\n"
                                               "wait 1.2\n"
                                               "click GlobalPVPExGroup/groupCellContainer/cell1\n"
                                               "expect-shown GlobalPVPExSubGroup/stageLabel\n"
                                               "wait 1\n"
                                               "click GlobalPVPExSubGroup/round1Players/slot1/avatar1\n"
                                               "expect-shown GlobalPVPExPlayerInfo/attackButton\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPExPlayerInfo/attackButton\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-shown GlobalPVPExSubGroup/stageLabel\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               subGroupShot +
                                               "\n"
                                               "click GlobalPVPExSubGroup/supportBtn\n"
                                               "expect-shown GlobalPVPExSupportRank/infoLabel\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPExSupportRank/CloseButton\n"
                                               "expect-gone GlobalPVPExSupportRank/infoLabel\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPExSubGroup/leftUIObj/reportBtn\n"
                                               "expect-shown GlobalPVPExReport/CloseButton\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPExReport/CloseButton\n"
                                               "expect-gone GlobalPVPExReport/CloseButton\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPExSubGroup/CloseButton\n"
                                               "wait 0.5\n"
                                               "expect-gone GlobalPVPExSubGroup/stageLabel\n");
    // The battle phase is needed here because the script clicks attackButton; in the betting phase
    // the next test expects that button to be gone.
    const ClientRun run = Run(script, "tournament-ex-bracket", true);
    // Fatal on purpose: if a script step failed, the later clicks did not happen and the counts
    // below would only add misleading failures. The client's output is printed to show which step
    // stopped.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The existence test comes first because file_size throws on a missing path; the short circuit
    // turns a missing picture into an ordinary failure. The size test also rejects an empty file.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    // The window closing proves only what the player sees; the count proves that the click sent
    // one registration and not two.
    EXPECT_EQ(peers.game.Count(0x743), 1u) << "the register window sent the registration";
    // Two cells were clicked but one request is expected. A count of 2 would mean that cell9 was
    // asked for too, or that coming back from the fight asked again instead of reusing the
    // sub-group already held.
    EXPECT_EQ(peers.game.Count(0x746), 1u) << "sub-group 9 is refused in round 1, sub-group 1 asked for";
    EXPECT_EQ(peers.game.Count(0x748), 1u) << "the player information attacked";
    // One attack gives one battle end. Playing the fight on screen and closing BattleResult must
    // not add a second report, which the desk would answer with nothing.
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    EXPECT_EQ(peers.game.Count(0x755), 1u) << "the hall of kings asked for the past kings";
    EXPECT_EQ(peers.game.Count(0x742), 1u) << "the sub-group's reports were asked for";
    // The request goes out before the support window is opened, so clicking supportBtn must leave
    // the count at 1. A count of 2 would mean the window fetches the ranking again.
    EXPECT_EQ(peers.game.Count(0x750), 1u) << "and its support ranking, once: opening it asks nothing more";
    EXPECT_TRUE(std::filesystem::exists(subGroupShot)) << run.output;
    // The script waits half a second after clicking CloseButton, which gives this last message
    // time to reach the server before the client ends.
    EXPECT_EQ(peers.game.Count(0x747), 1u) << "closing the sub-group told the server the player left it";
}

TEST_F(TournamentExBracketRoadTest, BeforeTheBattlePhaseAPlayerTakesABetAndAFlower) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-ex-support.png";
    std::filesystem::remove(shot);
    // The window's prefix, spliced into the script before each widget name, so that info +
    // "quizButton" gives GlobalPVPExPlayerInfo/quizButton. The trailing slash is part of it.
    const std::string info = "GlobalPVPExPlayerInfo/";
    // The missing attackButton is checked before anything is clicked, so it shows the phase and
    // not an effect of the bet. The bet is taken at once and swaps quizButton for quizedIcon. The
    // flower asks first, so its button goes away after OkButton is clicked in the alert.
    const std::string script = WriteScript("tournament-ex-support",
                                           "wait-state 17\n"
                                           "wait 2.5\n"
                                           "open-menu 360\n"
                                           "expect-shown GlobalPVPExEntry/map/flagEast\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExEntry/map/flagEast\n"
                                           "expect-shown GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "wait 1.2\n"
                                           "click GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "expect-shown GlobalPVPExSubGroup/stageLabel\n"
                                           "wait 1\n"
                                           "click GlobalPVPExSubGroup/round1Players/slot1/avatar1\n"
                                           "expect-shown " +
                                               info +
                                               "quizButton\n"
                                               "expect-gone " +
                                               info +
                                               "attackButton\n"
                                               "click " +
                                               info +
                                               "quizButton\n"
                                               "expect-shown " +
                                               info +
                                               "quizedIcon\n"
                                               "expect-gone " +
                                               info +
                                               "quizButton\n"
                                               "click " +
                                               info +
                                               "flowerButton\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "expect-gone " +
                                               info +
                                               "flowerButton\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    // False pushes the same stage, round and term as the first test but outside the battle phase,
    // so the phase alone accounts for the different buttons.
    const ClientRun run = Run(script, "tournament-ex-support", false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Bets and flowers share one opcode and differ in the message's type field, 0 for a bet and 1
    // for a flower. One of each makes 2; a flower still waiting for its confirmation would leave
    // 1.
    EXPECT_EQ(peers.game.Count(0x752), 2u) << "one bet, one flower";
    // Complements the missing button: nothing else on this road, such as opening the player
    // information, may start a fight.
    EXPECT_EQ(peers.game.Count(0x748), 0u) << "no attack before the battle phase";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(TournamentExBracketRoadTest, APlayersPortraitAndHeadsShowAndTheSupportRankingScrolls) {
    std::filesystem::create_directories(kHere);
    const std::string infoShot = kHere + "/tournament-ex-player-info.png";
    const std::string rankShot = kHere + "/tournament-ex-support-rank.png";
    // Both pictures are cleared before the run so that the loop at the end judges files written by
    // this client.
    for (const std::string& shot : {infoShot, rankShot}) std::filesystem::remove(shot);
    // The sub-group's second player, Taishi Ci, is a lady.
    const std::string script = WriteScript("tournament-ex-portraits",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click ImperialCity/Map/StructureContainer/9/Image\n"
                                           "expect-shown ImperialCity/OptionView/Cells/360\n"
                                           "wait 1\n"
                                           "click ImperialCity/OptionView/Cells/360\n"
                                           "expect-shown GlobalPVPExEntry/map/flagEast\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExEntry/map/flagEast\n"
                                           "expect-shown GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "wait 1.2\n"
                                           "click GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "expect-shown GlobalPVPExSubGroup/stageLabel\n"
                                           "wait 1\n"
                                           "click GlobalPVPExSubGroup/round1Players/slot1/avatar1\n"
                                           "expect-sprite GlobalPVPExPlayerInfo/playerIcon T_PlayerIcon_1\n"
                                           "expect-text GlobalPVPExPlayerInfo/playerIcon/levelLabel 30\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               infoShot +
                                               "\n"
                                               "click GlobalPVPExPlayerInfo/CloseButton\n"
                                               "click GlobalPVPExSubGroup/supportBtn\n"
                                               "expect-shown GlobalPVPExSupportRank/infoLabel\n"
                                               "wait 0.5\n"
                                               "drag GlobalPVPExSupportRank/scrollView/scrollPanel 0 -300\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               rankShot + "\n");
    // This road neither attacks nor bets, so the betting phase is enough to open the player
    // information and the ranking.
    const ClientRun run = Run(script, "tournament-ex-portraits", false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Non-fatal checks in a loop, so a missing first picture does not hide the state of the
    // second; the path in the message tells them apart.
    for (const std::string& shot : {infoShot, rankShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

// Calls RunClient directly because Run would push a status of its own and log in as demo. With no
// push, the windows depend on what the server tells this lord at login, and registerBtn must show
// in the sub-group before the register window can open.
TEST_F(TournamentExBracketRoadTest, ANewLordEntersFromTheArenaAndRegistersFromHisSubGroup) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-ex-register.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("tournament-ex-register",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click ImperialCity/Map/StructureContainer/9/Image\n"
                                           "expect-shown ImperialCity/OptionView/Cells/360\n"
                                           "wait 1\n"
                                           "click ImperialCity/OptionView/Cells/360\n"
                                           "expect-shown GlobalPVPExEntry/map/flagEast\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExEntry/map/flagEast\n"
                                           "expect-shown GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExGroup/groupCellContainer/cell1\n"
                                           "expect-shown GlobalPVPExSubGroup/registerBtn\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPExSubGroup/registerBtn\n"
                                           "expect-shown GlobalPVPExRegister/redBtn\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click GlobalPVPExRegister/redBtn\n"
                                               "expect-gone GlobalPVPExRegister/redBtn\n");
    // The status comes with the login alone.
    const ClientRun run = RunClient(
        peers,
        "--user exnewcomer --role-name Newcomer --script " + script + " --until-state 17 --log-level info",
        "tournament-ex-register");
    // The script ends on the register window going away, so an exit code of 0 already covers the
    // whole path from the city map to the closed window.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Reaching the register window from the sub-group must send the same single message as opening
    // it by menu 364 does in the first test.
    EXPECT_EQ(peers.game.Count(0x743), 1u) << "the registration was sent";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
