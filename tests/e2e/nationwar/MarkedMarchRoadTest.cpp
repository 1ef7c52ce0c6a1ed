// A march on a marked road as a player sees it: the "go to" of Xiapi's pop-up plans the
// road from Wei's capital, whose markers and arrow show at once; the unit walks it, each
// marker it reaches goes out, and at Xiapi it asks to stay (an arrival) and the city's
// battle screen opens; the road is gone from the map by then. The lord's move counts him
// among Xiapi's defenders, whom its battle screen lists, and finds the barbarian king, on
// his way to Xiangyang until then, staying there; it also sets Wu's waiting cart off.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class MarkedMarchRoadTest : public OpenWarRoadTest {};

TEST_F(MarkedMarchRoadTest, TheUnitWalksTheMarkedRoadWhoseMarkersGoOutAsTheyAreReached) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/marked-march.png";
    std::filesystem::remove(shot);
    const std::string road = "NationWar/world/map/roads/Road1_12/";
    std::string steps = kEnterTheWar;
    steps +=
        "click NationWar/world/map/cities/City12/sprite\n"
        "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
        "wait 0.5\n"
        "click NationWar/world/map/cities/enterCityView/goTo\n";
    // The step to the target shows the road's first marker and the arrow before the city.
    steps += "expect-shown " + road + "spot0\n";
    steps += "expect-shown " + road + "EndArrow\n";
    steps += "expect-gone " + road + "spot1\n";
    steps += "expect-gone " + road + "StartArrow\n";
    steps += "screenshot " + shot + "\n";
    steps += "expect-gone " + road + "spot0\n";
    steps += "expect-shown " + road + "EndArrow\n";
    // The arrow and then the city are still some 15 seconds of walking away.
    steps += "wait 5\n";
    steps +=
        "expect-shown NationWarSiege/randomButton\n"
        "expect-text NationWarSiege/cityLabel Xiapi\n";
    steps += "expect-gone " + road + "EndArrow\n";
    const std::string script = WriteScript("marked-march", steps);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "marked-march");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x813), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x812), 1u) << run.output;
    EXPECT_EQ(peers.game.NationWar().CityOf("demo"), 12u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Xiapi held 2 of Wei's lords before the move; the counts pushed with it hold 3, and the
// battle screen's list of defenders shows them.
TEST_F(MarkedMarchRoadTest, TheMoveCountsTheLordAmongTheDefendersOfTheCityHeReaches) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/marked-march-defenders.png");
    std::string steps = kEnterTheWar;
    steps +=
        "click NationWar/world/map/cities/City12/sprite\n"
        "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
        "wait 0.5\n"
        "click NationWar/world/map/cities/enterCityView/goTo\n"
        "wait 5\n"
        "expect-text NationWarSiege/cityLabel Xiapi\n"
        "expect-text NationWarSiege/defList/grid/cell/numLabel 3\n"
        "wait 0.5\n"
        "screenshot " +
        shot + "\n";
    const std::string script = WriteScript("marked-march-defenders", steps);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "marked-march-defenders");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x813), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Until the move the king walks (his stay's count-down hidden); the move's news of him
// staying in Xiangyang shows the count-down at once, long before his 30 seconds of road end.
TEST_F(MarkedMarchRoadTest, TheMoveFindsTheBarbarianKingStayingInXiangyangAndSetsWusCartOff) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/marked-march-king.png");
    const std::string king = "NationWar/world/map/bKingPanel/bKing/labelObject";
    std::string steps = kEnterTheWar;
    steps += "expect-gone " + king + "\n";
    steps += "expect-shown NationWar/world/map/envoyPanel/envoy4/pauseEffect\n";
    steps +=
        "click NationWar/world/map/cities/City12/sprite\n"
        "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
        "wait 0.5\n"
        "click NationWar/world/map/cities/enterCityView/goTo\n"
        "wait 1\n";
    steps += "expect-shown " + king + "\n";
    // Wu's cart waited in Jianye (its pause mark shown) until the move set it off.
    steps += "expect-gone NationWar/world/map/envoyPanel/envoy4/pauseEffect\n";
    steps += "screenshot " + shot + "\n";
    const std::string script = WriteScript("marked-march-king", steps);
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "marked-march-king");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x813), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
