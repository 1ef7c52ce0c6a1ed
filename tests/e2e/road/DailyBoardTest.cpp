// The daily-activity board as a player reaches it: the HUD's button opens the board,
// whose cards show the day's counts (the trial's resets) or what is left of them, the
// horse-racing card opens the running race's start window with its countdown and the
// race's horses, a touch on a horse opens its tips, where a small stake is placed, and
// the bet ranking lists the lanes by their bets.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class DailyBoardTest : public DemoRoadTest {};

TEST_F(DailyBoardTest, TheBoardShowsTheDaysCountsAndItsHorseCardLeadsToABet) {
    const std::string boardShot = kBuild + "/tests/e2e/road/daily-board.png";
    const std::string raceShot = kBuild + "/tests/e2e/road/horse-race-bet.png";
    const std::string rankShot = kBuild + "/tests/e2e/road/horse-race-bet-ranking.png";
    for (const std::string& shot : {boardShot, raceShot, rankShot}) std::filesystem::remove(shot);
    const std::string cards = "DailyView/CardsPanel/Cards/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("click Menu88"),
             "expect-text " + cards + "2/Label Trial resets left today: 2",
             "expect-text " + cards + "1/Label Gem bosses to fight: 1/1",
             "expect-text " + cards + "9/Label Equipment boss fights: 1/1",
             "expect-text " + cards + "10/Label The hero-soul boss has fallen today",
             "expect-text " + cards + "13/Label Bet on the horses and watch the race",
             std::string("wait 0.5"),
             "screenshot " + boardShot,
             "click " + cards + "13",
             std::string("expect-text HRaceStartView/BetCount 0/3"),
             std::string("expect-text HRaceStartView/Cells/1/Name Calm·Shadow Runner"),
             std::string("click HRaceStartView/Cells/1"),
             std::string("expect-text HRTipView/Name Shadow Runner"),
             std::string("click HRTipView/buttonParent/Small"),
             std::string("expect-shown HRTipView/smallBetLable"),
             std::string("expect-gone HRTipView/buttonParent"),
             std::string("expect-text HRaceStartView/BetCount 1/3"),
             std::string("expect-shown HRaceStartView/Cells/1/StarSp"),
             std::string("wait 0.5"),
             "screenshot " + raceShot,
             std::string("click HRaceStartView/BetRank"),
             std::string("expect-text HRBetView/cell_parent/0/Name Shadow Runner"),
             std::string("expect-text HRBetView/cell_parent/0/Count 31"),
             std::string("expect-text HRBetView/cell_parent/5/Name Jade Lion"),
             std::string("wait 0.5"),
             "screenshot " + rankShot,
         })
        steps += step + "\n";
    const ClientRun run = RunClient(
        peers, "--user demo --script " + WriteScript("daily", steps) + " --until-state 17", "daily");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x641), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x644), 2u) << "the start window's and the horse's bet information";
    EXPECT_EQ(peers.game.Count(0x643), 1u) << "one small stake";
    for (const std::string& shot : {boardShot, raceShot, rankShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
