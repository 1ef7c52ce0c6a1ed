// The march to a city at war and its battle as a player meets them: in the world the
// "go to" of the city's pop-up sends the own unit from Wei's capital to the border city (a move request),
// the unit walks there and arrives (an arrival request), the city's battle screen opens
// with its two sides; the match asks for an opponent, the server's type-13 battle runs
// as a quick result and its preview opens. The stage plays the city's reported fights
// within seconds of the screen opening (a second shot). The staged fighters' name plates
// are asked for in one batch. The ranking opens over the screen for the normal war, whose
// screen has no target picker, and the war's buffs and the own win streak are shown; a
// city without barbarians shows no barbarian panel.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityBattleRoadTest : public OpenWarRoadTest {};

// From the war's map: the city at war's go-to, the march, and its battle screen.
const std::string kMarchIntoRuyang =
    "click NationWar/world/map/cities/City2/sprite\n"
    "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
    "wait 0.5\n"
    "click NationWar/world/map/cities/enterCityView/goTo\n"
    "expect-shown NationWarSiege/randomButton\n"
    "expect-text NationWarSiege/cityLabel Ruyang\n"
    "wait 0.5\n";

TEST_F(CityBattleRoadTest, TheUnitMarchesToTheCityAtWarWhoseBattleScreenMatchesAQuickBattle) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/city-battle.png";
    std::filesystem::remove(shot);
    const std::string fights = kHere + "/city-battle-fights.png";
    std::filesystem::remove(fights);
    const std::string script =
        WriteScript("city-battle", kEnterTheWar + kMarchIntoRuyang + "screenshot " + shot +
                                       "\n"
                                       "wait 5\n"
                                       "screenshot " +
                                       fights +
                                       "\n"
                                       "expect-gone NationWarSiege/SelectBtn\n"
                                       "expect-gone NationWarSiege/selectTarget\n"
                                       "expect-gone NationWarSiege/tiredCdGO\n"
                                       "expect-gone NationWarSiege/speedUpButton\n"
                                       "expect-shown NationWarSiege/buffList/grid/cell\n"
                                       "expect-text NationWarSiege/comboEffect/comboLabel 3\n"
                                       "expect-gone NationWarSiege/barbarianPanel\n"
                                       "click NationWarSiege/pkButton\n"
                                       "expect-shown NationWarRank/sigeRank\n"
                                       "wait 0.5\n"
                                       "click NationWarRank/closeButton\n"
                                       "wait 0.5\n"
                                       "expect-gone NationWarRank\n"
                                       "click NationWarSiege/randomButton\n"
                                       "expect-shown BattlePreview\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "city-battle");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x813), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x812), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x816), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the quick battle reports once";
    EXPECT_GE(peers.game.Count(0x830), 1u) << "the staged fighters ask for their name plates";
    EXPECT_EQ(peers.game.NationWar().CityOf("demo"), NationWarDesk::kWarCity);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(fights) && std::filesystem::file_size(fights) > 0) << run.output;
}

// The world lives only while its window is open: a lord who left it and comes back finds it
// loaded afresh (a second information request, whose answer turns its handlers on again),
// and his go-to marches him into the city's battle as on his first visit.
TEST_F(CityBattleRoadTest, ALordWhoLeftTheWorldAndCameBackMarchesIntoTheCitysBattle) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/city-battle-again.png");
    const std::string script =
        WriteScript("city-battle-again", kEnterTheWar +
                                             "click NationWar/CloseButton\n"
                                             "click AlertWithButtonView/Buttons/OkButton\n"
                                             "expect-gone NationWar\n"
                                             "expect-shown NationWarEntry/NormalEnterBtn\n"
                                             "wait 0.5\n"
                                             "click NationWarEntry/NormalEnterBtn\n"
                                             "expect-shown NationWar/mainUI\n"
                                             "wait 0.5\n" +
                                             kMarchIntoRuyang + "screenshot " + shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "city-battle-again");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x801), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x812), 1u) << "the march arrives" << run.output;
    EXPECT_EQ(peers.game.NationWar().CityOf("demo"), NationWarDesk::kWarCity);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
