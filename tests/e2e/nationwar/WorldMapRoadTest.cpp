// Playing on the world map as a player meets it: the entry lists the war's rules; the map is
// made from its hidden template and the cells near the window show their pictures; the minimap
// marks the city
// at war and the one the barbarians hold; a touch on the city next to
// Wei's capital opens the action ring on it (Rush greyed), a drag moves the map and a touch on the
// empty map closes the ring; touched again, the main
// screen's food button closes the ring and opens the food window, two purchases cost the first two prices (10
// + 20 gold) and the main screen shows the new food and gold, with the home city and its main
// screen still closed under the map. The own unit carries its flag,
// and the city of the national task shows its attack mark.

#include "OpenWarRoadKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class WorldMapRoadTest : public OpenWarRoadTest {};

TEST_F(WorldMapRoadTest, ATouchedCityShowsItsRingAndTwoPurchasesBringFood) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/world-map-food.png";
    const std::string ringShot = kHere + "/world-map-ring.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(ringShot);
    const std::string food = std::to_string(NationWarDesk::kFood + 2 * NationWarDesk::kFoodUnit);
    const std::string script =
        WriteScript("world-map-food",
                    "wait-state 17\n"
                    "wait 1\n"
                    "open-menu 174\n"
                    "expect-shown NationWarEntry/NormalEnterBtn\n"
                    "expect-text NationWarEntry/ruleList/rule/titleLabel Cities\n"
                    "wait 0.5\n"
                    "click NationWarEntry/NormalEnterBtn\n"
                    "expect-shown NationWar/mainUI\n"
                    "expect-sprite NationWar/world/map/cells/Cell_0_2 NW_Map_0_2\n"
                    "expect-gone NationWar/world/mapTemplate\n"
                    "expect-shown NationWar/miniMap/cityContanier/MiniCity2/Mini_Spot\n"
                    "expect-shown NationWar/miniMap/cityContanier/MiniCity4/Mini_Soldier\n"
                    "expect-gone NationWar/miniMap/cityContanier/MiniCity3/Mini_Spot\n"
                    "wait 0.5\n"
                    "click NationWar/world/map/cities/City2/sprite\n"
                    "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
                    "expect-text NationWar/world/map/cities/enterCityView/goTo/Label Go\n"
                    "wait 0.5\n"
                    "screenshot " +
                        ringShot +
                        "\n"
                        "drag NationWar/world/dragLayer 30\n"
                        "click NationWar/world/dragLayer\n"
                        "expect-gone NationWar/world/map/cities/enterCityView\n"
                        "wait 0.5\n"
                        "click NationWar/world/map/cities/City2/sprite\n"
                        "expect-shown NationWar/world/map/cities/enterCityView/goTo\n"
                        "wait 0.5\n"
                        "click NationWar/mainUI/food/buyBtn\n"
                        "expect-gone NationWar/world/map/cities/enterCityView\n"
                        "expect-text NationWarBuyFood/priceLabel 10\n"
                        "click NationWarBuyFood/addBtn\n"
                        "expect-text NationWarBuyFood/priceLabel 30\n"
                        "click NationWarBuyFood/buyBtn\n"
                        "expect-gone NationWarBuyFood\n"
                        // The map stays the screen: the home city and its main screen do not
                        // come back over it when the food window closes.
                        "expect-gone UIRoot-Mix/MainUI\n"
                        "expect-gone UIRoot-Mix/ImperialCity\n"
                        "expect-text NationWar/mainUI/food/value " +
                        food +
                        "\n"
                        "expect-text NationWar/mainUI/gold/value 1258\n"
                        "expect-shown NationWar/world/map/playerPanel/DemoLord/flag\n"
                        "expect-shown NationWar/world/map/fxPanel/fire0_fx_Ruyang/taskAttack\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "world-map-food");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("NationWarBundle did not load"), std::string::npos)
        << "the figures' looks load";
    EXPECT_EQ(peers.game.Count(0x81C), 1u) << run.output;
    EXPECT_EQ(peers.game.NationWar().FoodOf("demo"), NationWarDesk::kFood + 2 * NationWarDesk::kFoodUnit);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(ringShot) && std::filesystem::file_size(ringShot) > 0) << run.output;
}

// A city's military situation from its pop-up: the information window counts the city's
// defenders by country, each with its country's flag.
TEST_F(WorldMapRoadTest, ACitysMilitarySituationCountsItsDefendersUnderTheirFlags) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/world-map-city-info.png");
    const std::string script = WriteScript(
        "world-map-city-info", kEnterTheWar +
                                   "click NationWar/world/map/cities/City2/sprite\n"
                                   "expect-shown NationWar/world/map/cities/enterCityView/military\n"
                                   "wait 0.5\n"
                                   "click NationWar/world/map/cities/enterCityView/military\n"
                                   "expect-shown NationWarCityInfo/defenseGrid/cellTemplate\n"
                                   "expect-sprite NationWarCityInfo/defenseGrid/cellTemplate/flag "
                                   "T_CommonUI_CountryFlag3\n"
                                   "wait 0.5\n"
                                   "screenshot " +
                                   shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "world-map-city-info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
