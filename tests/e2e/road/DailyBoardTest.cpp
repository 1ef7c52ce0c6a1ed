// The daily-activity board as a player reaches it: the HUD's button opens the board,
// whose cards show the day's counts (the trial's resets) or their unlock text, the
// horse-racing card opens the running race's start window with its countdown and the
// race's horses, and a touch on a horse asks for its bets.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class DailyBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(DailyBoardTest, TheBoardShowsTheDaysCountsAndItsHorseCardOpensTheRace) {
    const std::string boardShot = kBuild + "/tests/e2e/road/daily-board.png";
    const std::string raceShot = kBuild + "/tests/e2e/road/horse-race-start.png";
    for (const std::string& shot : {boardShot, raceShot}) std::filesystem::remove(shot);
    const std::string cards = "DailyView/CardsPanel/Cards/";
    const std::string script =
        WriteScript("daily",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu88\n"
                    "expect-text " +
                        cards + "2/Label Trial resets left today: 2\n" + "expect-text " + cards +
                        "1/Label Opens at lord level 20\n" + "expect-text " + cards +
                        "13/Label Bet on the horses and watch the race\n" + "expect-shown " + cards +
                        "13\n"
                        "wait 0.5\n"
                        "screenshot " +
                        boardShot +
                        "\n"
                        "click " +
                        cards +
                        "13\n"
                        "expect-shown HRaceStartView/Cells/0\n"
                        "expect-text HRaceStartView/BetCount 0/3\n"
                        "expect-text HRaceStartView/Cells/1/Name Calm·Shadow Runner\n"
                        "click HRaceStartView/Cells/1\n"
                        "wait 0.5\n"
                        "screenshot " +
                        raceShot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "daily");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x641), 1u) << run.output;
    EXPECT_GE(peers.game.Count(0x644), 2u) << "the start window's and the horse's bet information";
    for (const std::string& shot : {boardShot, raceShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
