// Stages 2 and 3 of the cross-server tournament as a player meets them. Stage 2: the
// entry leads into the overview, whose first cell opens the own group with the own lord at
// place 8; tapping the player at place 6 offers the challenge, a type-25 fight; the won
// fight's rank change puts the own lord on place 6. Stage 3: the rewards open from the
// entry, the overview's final cell opens the final with the own lord in his pair, the
// attack walks him to his partner and fights, the round's result and, its last attack
// fought, the passage into round 2 show, then the final's reports and the support ranking
// open; the final's register button opens the register notice, whose red button registers
// the lord. In stage 1 the report button shows both report lists.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TournamentDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Runs the client through the later tournament stages, plus stage 1's reports, each test against
// server peers of its own. SetUp starts the peers and puts the desk on stage 2; a test for another
// stage changes that before it calls Run. Run only launches the client and hands back the outcome,
// leaving the judging to the test. The tests then compare three things: the exit code, which
// carries the script's expectations, the number of messages per code, and the last picture. Since
// GoogleTest builds a new fixture for each test, counts and places never carry over from one to
// the next.
class TournamentStagesRoadTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps GoogleTest from running the test body, so no client is
    // launched against peers that didn't start. The error text filled in by Start becomes the
    // failure message.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        // The default for the tests here; it follows Start and can still be replaced in the test
        // body, as long as the client isn't running yet.
        peers.game.Tournament().SetStage(2);
    }
    // Holds the options the tests share, so they differ only in script and name. It returns a
    // value, and GoogleTest's fatal assertions need a void function, which is why each caller
    // asserts the exit code itself.
    ClientRun Run(const std::string& script, const std::string& name) {
        return RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                         name);
    }
    // Made with the fixture, before SetUp, and destroyed with it after the test, so the counters
    // can still be read once the client has ended. Only the content root is named; the other
    // settings keep their defaults.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

// Places count from 1 and slots from 0: place 8 is slot7 and place 6 is slot5. The own lord's name
// is read in slot7 before the fight and in slot5 after it, and his rank label goes from 8 to 6.
TEST_F(TournamentStagesRoadTest, AStageTwoChallengeSwapsTheTwoPlaces) {
    std::filesystem::create_directories(kHere);
    // This is the picture of the script's last command, so finding it also shows that the script
    // was played to its end. The group picture on the way has a name of its own and doesn't
    // overwrite it.
    const std::string shot = kHere + "/tournament-stage2-swap.png";
    std::filesystem::remove(shot);
    // The index stands twice in each path, in the slot and in the avatar below it, and both have
    // to be changed together.
    const std::string slot5 = "GlobalPVPStage2Round/mapImage/round1Players/slot5/avatar5";
    const std::string slot7 = "GlobalPVPStage2Round/mapImage/round1Players/slot7/avatar7";
    // The tip's button has to be gone before the new rank is read, which shows that the player tip
    // did not stay open over the group after the fight.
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
    const ClientRun run = Run(script, "tournament-stage2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The group is drawn again with the new places after the fight, yet the count stays at one:
    // the change has to arrive without a second question for the whole group.
    EXPECT_EQ(peers.game.Count(0x721), 1u) << "the own group is asked for once";
    EXPECT_EQ(peers.game.Count(0x703), 1u);
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    // Index 5 is place 6. The server's order must hold the id 10002 in the same slot where the
    // script has just read DemoLord, so window and desk agree.
    EXPECT_EQ(peers.game.Tournament().GroupOrder("demo").at(5), 10002u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Even in stage 3 the entry's button leads into the GlobalPVPStage2 overview; the final is reached
// from there through cell7. One fight is enough to get from round 1 into round 2, after which the
// same session visits the reports and the support ranking.
TEST_F(TournamentStagesRoadTest, TheFinalIsFoughtFromTheOwnPairAndShowsItsReportsAndSupports) {
    // Replaces the stage 2 set by SetUp. It has to happen before Run, as the client meets the
    // stage when it opens the entry.
    peers.game.Tournament().SetStage(3);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-final.png";
    std::filesystem::remove(shot);
    // The own place in round 1 is the sixth slot, counted from zero. The script reads the name
    // there before attacking, so a wrong pairing stops the run ahead of the fight.
    const std::string own = "GlobalPVPStage3/round1Players/slot5/avatar5";
    // Each window is closed and expected to be gone before the next button is clicked, as with the
    // rewards before enterBtn and the reports before supportBtn. A window left open could
    // otherwise lie over the button that follows. The pictures along the way each have their own
    // file, and shot is again the last command.
    const std::string script = WriteScript("tournament-final",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu230\n"
                                           "click GlobalPVPView/rewardBtn\n"
                                           "expect-shown GlobalPVPStage1Reward/CloseButton\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               kHere +
                                               "/tournament-reward.png\n"
                                               "click GlobalPVPStage1Reward/CloseButton\n"
                                               "expect-gone GlobalPVPStage1Reward/CloseButton\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPView/enterBtn\n"
                                               "expect-shown GlobalPVPStage2/cells/cell7\n"
                                               "click GlobalPVPStage2/cells/cell7\n"
                                               "expect-shown GlobalPVPStage3/attackButton\n"
                                               "expect-text " +
                                               own +
                                               "/heroContainer/nameLabel DemoLord\n"
                                               "screenshot " +
                                               kHere +
                                               "/tournament-final-pairs.png\n"
                                               "click GlobalPVPStage3/attackButton\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-shown GlobalPVPStage3Register/redBtn\n"
                                               "expect-shown GlobalPVPStage3Result/effectPanel2\n"
                                               "screenshot " +
                                               kHere +
                                               "/tournament-final-round2.png\n"
                                               "expect-shown GlobalPVPStage3/videoBtn\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPStage3/videoBtn\n"
                                               "expect-shown GlobalPVPStage3Report/CloseButton\n"
                                               "click GlobalPVPStage3Report/tabList/tab1\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               kHere +
                                               "/tournament-final-report.png\n"
                                               "click GlobalPVPStage3Report/CloseButton\n"
                                               "expect-gone GlobalPVPStage3Report/CloseButton\n"
                                               "wait 0.5\n"
                                               "click GlobalPVPStage3/supportBtn\n"
                                               "expect-shown GlobalPVPSupportRank/infoLabel\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run = Run(script, "tournament-final");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x703), 1u) << "one attack";
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the shown fight reports nothing";
    // The script also switches to the second report tab, so a single request has to serve both
    // tabs; asking again on the switch would make this two.
    EXPECT_EQ(peers.game.Count(0x732), 1u) << "the final's reports were asked for";
    EXPECT_EQ(peers.game.Count(0x707), 1u) << "and the support ranking";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Goes straight from the overview to the final without a fight, so the notice seen here comes from
// the register button. In the test of the final the same notice shows up after the attack.
TEST_F(TournamentStagesRoadTest, TheFinalsRegisterButtonOpensTheNoticeWhoseRedButtonRegisters) {
    peers.game.Tournament().SetStage(3);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-final-register.png";
    std::filesystem::remove(shot);
    // The picture comes before redBtn is clicked, because the click closes the notice. Both
    // buttons are expected first, so the picture can't show a half-built notice.
    const std::string script = WriteScript("tournament-register",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu230\n"
                                           "click GlobalPVPView/enterBtn\n"
                                           "click GlobalPVPStage2/cells/cell7\n"
                                           "expect-shown GlobalPVPStage3/leftUIObj/formationBtn\n"
                                           "tap GlobalPVPStage3/leftUIObj/registerBtn\n"
                                           "expect-shown GlobalPVPStage3Register/blueBtn\n"
                                           "expect-shown GlobalPVPStage3Register/redBtn\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click GlobalPVPStage3Register/redBtn\n"
                                               "expect-gone GlobalPVPStage3Register/redBtn\n"
                                               "wait 0.5\n");
    const ClientRun run = Run(script, "tournament-register");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Exactly one: opening the notice must not register the lord by itself, and the red button
    // must not send its request twice.
    EXPECT_EQ(peers.game.Count(0x731), 1u) << "the lord registered";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// It belongs to stage 1 but uses this fixture, so it has to turn the desk back from stage 2 first.
TEST_F(TournamentStagesRoadTest, TheStageOneReportButtonShowsBothReportLists) {
    peers.game.Tournament().SetStage(1);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/tournament-stage1-reports.png";
    std::filesystem::remove(shot);
    // tab1 is the second tab, counted from zero, and the picture is taken after the switch, so it
    // shows the second list.
    const std::string script = WriteScript("tournament-reports",
                                           "wait-state 17\n"
                                           "wait 3\n"
                                           "click Menu230\n"
                                           "click GlobalPVPView/enterBtn\n"
                                           "expect-shown GlobalPVPStage1/leftUI/reportBtn\n"
                                           "wait 0.5\n"
                                           "click GlobalPVPStage1/leftUI/reportBtn\n"
                                           "expect-shown GlobalPVPStage1BattleReport/CloseButton\n"
                                           "click GlobalPVPStage1BattleReport/tabList/tab1\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = Run(script, "tournament-reports");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One request although two lists are looked at: changing the tab must work from what has
    // already been received.
    EXPECT_EQ(peers.game.Count(0x705), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
