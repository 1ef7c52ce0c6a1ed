// How a match in the city at war ends the player's war: won, the border city, the last at
// war, passes to his country, which the taken-city notice tells, and the war is over with
// its win, whose result window's OK leaves the world for the entry with the ranking over it;
// lost, his heroes worn from the fights before, the lord is down and his defeat board shows.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class WarEndRoadTest : public OpenWarRoadTest {};

// From the war's main screen the own unit marches to the border city, whose battle opens
// on the arrival, and its match is fought as a quick battle.
const std::string kMatchInTheWarCity = kEnterTheWar +
                                       "click NationWar/world/map/cities/City2/sprite\n"
                                       "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
                                       "wait 0.5\n"
                                       "click NationWar/world/map/cities/enterCityView/goTo\n"
                                       "expect-shown NationWarSiege/randomButton\n"
                                       "wait 0.5\n"
                                       "click NationWarSiege/randomButton\n";

TEST_F(WarEndRoadTest, AWonMatchTakesTheLastCityAtWarAndEndsTheWarWithItsWin) {
    const std::string shot = FreshShot(kHere + "/war-won.png");
    const std::string script = WriteScript("war-won", kMatchInTheWarCity +
                                                          "expect-shown NationWarTakeCity\n"
                                                          "expect-shown NationWarResult/winGO\n"
                                                          "expect-gone NationWarResult/loseGO\n"
                                                          "wait 0.5\n"
                                                          "screenshot " +
                                                          shot +
                                                          "\n"
                                                          "click NationWarResult/okButton\n"
                                                          "expect-gone NationWar\n"
                                                          "expect-shown NationWarEntry\n"
                                                          "expect-shown NationWarRank\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "war-won");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x816), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the match reports once";
    EXPECT_EQ(run.output.find("enemy level invalid"), std::string::npos)
        << "the battle names the guards' level";
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(WarEndRoadTest, AMatchFoughtWithWornHeroesIsLostAndTheLordsDefeatBoardShows) {
    peers.game.NationWar().ComeWorn(true);
    const std::string shot = FreshShot(kHere + "/war-defeat.png");
    const std::string script = WriteScript("war-defeat", kMatchInTheWarCity +
                                                             "expect-shown NationWarPlayerDie/CloseButton\n"
                                                             "expect-text NationWarPlayerDie/labelWins 2\n"
                                                             "expect-text NationWarPlayerDie/labelHonor 12\n"
                                                             "wait 0.5\n"
                                                             "screenshot " +
                                                             shot +
                                                             "\n"
                                                             "click NationWarPlayerDie/CloseButton\n"
                                                             "expect-gone NationWarPlayerDie\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "war-defeat");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the match reports once";
    EXPECT_EQ(peers.game.NationWar().CityOf("demo"), NationWarDesk::kWarCity);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
