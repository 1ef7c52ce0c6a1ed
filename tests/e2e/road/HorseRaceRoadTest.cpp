// The horse race as a player sees it through: from the daily board's horse card the
// player places the race's three bets on three horses; the last closes the betting, so
// the start window asks for the race and the race window replays it. The horses run their
// lanes, the side list follows the track, the first three arrivals are badged by the
// server's order, and the rank window shows the server's result; confirming it leads
// back to the start window, now at the race's end with its replay button. A race already
// run opens on its result, and its replay runs it again. The start window's rules button
// shows the race's rules.

#include "ClientRunKit.h"
#include "tools/devserver/game/RaceDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Adds nothing to DemoRoadTest but a suite name of its own. Each test writes a script of one step
// per line, runs the client on it against the fixture's peers, then checks the exit code first,
// the requests counted by the game peer next, and the screenshots last.
class HorseRaceRoadTest : public DemoRoadTest {};

// Three separate things are tied to one order here: the bets go to cells 1, 3 and 0, the lanes
// with those numbers carry the badges 1, 2 and 3, and the rank window's first row names the horse
// of lane 1. A change to the server's result for this race therefore means changing the badge
// steps and the rank rows together.
TEST_F(HorseRaceRoadTest, TheLastBetStartsTheRaceWhoseResultIsTheServers) {
    const std::string raceShot = kBuild + "/tests/e2e/road/horse-race.png";
    const std::string rankShot = kBuild + "/tests/e2e/road/horse-race-result.png";
    // A picture left by an earlier run would satisfy the existence check at the end, so both go
    // first. Removing a file that isn't there is no error.
    for (const std::string& shot : {raceShot, rankShot}) std::filesystem::remove(shot);
    // Ends in a slash so that a step only adds the lane's number, counted from 0: lanes + "1/Name"
    // is the name in the second lane.
    const std::string lanes = "HorseRacingPanel/map/Lanes/";
    std::string steps;
    // A braced list in a range-for needs elements of one type. The steps built with + are already
    // std::string, so the plain literals are wrapped to match; a bare literal among them would not
    // compile. The order matters too: the counter is read after the first two bets only, since the
    // third brings up the race window, and the race picture is taken before the rank window is
    // expected.
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("click Menu88"),
             std::string(
                 "expect-text DailyView/CardsPanel/Cards/13/Label Bet on the horses and watch the race"),
             std::string("wait 0.5"),
             std::string("click DailyView/CardsPanel/Cards/13"),
             std::string("expect-text HRaceStartView/BetCount 0/3"),
             std::string("expect-shown HRaceStartView/Cells/1/Model/1"),
             std::string("click HRaceStartView/Cells/1"),
             std::string("expect-text HRTipView/Name Shadow Runner"),
             std::string("click HRTipView/buttonParent/Small"),
             std::string("expect-text HRaceStartView/BetCount 1/3"),
             std::string("click HRaceStartView/Cells/3"),
             std::string("expect-text HRTipView/Name Thunder"),
             std::string("click HRTipView/buttonParent/Big"),
             std::string("expect-text HRaceStartView/BetCount 2/3"),
             std::string("click HRaceStartView/Cells/0"),
             std::string("expect-text HRTipView/Name Red Hare"),
             std::string("click HRTipView/buttonParent/Small"),
             std::string("expect-shown HorseRacingPanel"),
             "expect-text " + lanes + "1/Name Calm·Shadow Runner",
             "expect-shown " + lanes + "1/Model/1",
             std::string("wait 4"),
             std::string("expect-shown HorseRacingPanel/cell_parent/0/Name"),
             std::string("expect-shown HorseRacingPanel/cell_parent/0/StarSp"),
             "screenshot " + raceShot,
             std::string("expect-shown HRRankView"),
             "expect-sprite " + lanes + "1/rankSp HRace_Rank_Icon1",
             "expect-sprite " + lanes + "3/rankSp HRace_Rank_Icon2",
             "expect-sprite " + lanes + "0/rankSp HRace_Rank_Icon3",
             "expect-gone " + lanes + "5/rankSp",
             std::string("expect-text HRRankView/Items/0/Name Shadow Runner"),
             std::string("expect-text HRRankView/Items/5/Name Jade Lion"),
             std::string("wait 0.5"),
             "screenshot " + rankShot,
             std::string("click HRRankView/Confirm"),
             std::string("expect-gone HRRankView"),
             std::string("expect-gone HorseRacingPanel"),
             std::string("expect-shown HRaceStartView/Replay"),
             std::string("expect-text HRaceStartView/Time 比赛已结束"),
         })
        steps += step + "\n";
    // The clicks start only after state 17, so the run has to carry on past that state until the
    // script is through; otherwise the pictures checked below would not exist.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + WriteScript("horse-race", steps) + " --until-state 17",
                  "horse-race");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // An exact count: a bet sent twice fails here even if the counter on screen looked right.
    EXPECT_EQ(peers.game.Count(0x643), RaceDesk::kBetsPerRace);
    EXPECT_GE(peers.game.Count(0x641), 1u) << "the race asked for once betting closed";
    // The existence test comes first because file_size throws on a missing file.
    for (const std::string& shot : {raceShot, rankShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(HorseRaceRoadTest, ARunRaceOpensOnItsResultAndItsReplayRunsIt) {
    // Set before the client starts, so that its first look at the race already finds it ended. The
    // phase is kept by user, hence the demo user that the client logs in as.
    peers.game.Race().SetPhase(RoleBook::kDemoUser, RaceDesk::kEnded);
    const std::string shot = kBuild + "/tests/e2e/road/horse-race-replay.png";
    std::filesystem::remove(shot);
    // The rank window has to be confirmed and gone before the replay button is pressed. The
    // adjacent literals are joined into one string, so each step carries its own line end.
    const std::string script = WriteScript("horse-race-replay",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu88\n"
                                           "wait 0.5\n"
                                           "click DailyView/CardsPanel/Cards/13\n"
                                           "expect-shown HRRankView/Confirm\n"
                                           "expect-text HRRankView/Items/0/Name Shadow Runner\n"
                                           "wait 0.5\n"
                                           "click HRRankView/Confirm\n"
                                           "expect-gone HRRankView\n"
                                           "expect-shown HRaceStartView/Replay\n"
                                           "wait 0.5\n"
                                           "click HRaceStartView/Replay\n"
                                           "expect-shown HorseRacingPanel/cell_parent/0/Name\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "horse-race-replay");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x643), 0u) << "no bet on a run race";
    // One request comes from opening the card and one from the replay button, so a replay drawn
    // from the first answer alone would count 1 and fail.
    EXPECT_EQ(peers.game.Count(0x641), 2u) << "the result and the replay each ask for the race";
    // The replay must leave the server's phase as it was and not open the race for betting again.
    EXPECT_EQ(peers.game.Race().Phase(RoleBook::kDemoUser), RaceDesk::kEnded);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The race's phase is left as the peers start it, and the start window is expected straight from
// the card, with no rank window to confirm first.
TEST_F(HorseRaceRoadTest, TheStartWindowsRulesButtonShowsTheRaceRules) {
    const std::string shot = kBuild + "/tests/e2e/road/horse-race-rules.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("horse-race-rules",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu88\n"
                                           "wait 0.5\n"
                                           "click DailyView/CardsPanel/Cards/13\n"
                                           "expect-shown HRaceStartView/Rule\n"
                                           "click HRaceStartView/Rule\n"
                                           "expect-text RulePanel/Title Horse race\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "horse-race-rules");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Opening the card and the rules must stay free of side effects on the race.
    EXPECT_EQ(peers.game.Count(0x643), 0u) << "reading the rules places no bet";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
