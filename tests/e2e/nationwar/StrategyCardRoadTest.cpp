// A strategy card played as a player reaches it: the daily board's nation-war card opens the
// war's entry, whose enter button opens the world; a touch on a neighbouring city at war
// opens its ring, whose march ends in the city's battle; the strategy button opens the
// card window, and the picked card shows large, from its own template, with its
// description and use count. Its use button asks
// the server (0x824); once the server accepted the card, its count goes up, its animation
// plays, the window closes and the card's fire burns on the own figure. Reopened, the
// window shows the card's cool-down in place of the use button. A card whose uses are spent
// shows its picture grey.

#include "OpenWarRoadKit.h"
#include "tests/e2e/road/ShotColours.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class StrategyCardRoadTest : public OpenWarRoadTest {};

TEST_F(StrategyCardRoadTest, APickedCardIsPlayedAndTheWindowClosesAfterItsAnimation) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/strategy-cards.png");
    const std::string cooling = FreshShot(kHere + "/strategy-cards-cooling.png");
    const std::string spent = FreshShot(kHere + "/strategy-cards-spent.png");
    const std::string large = "NationWarStrategy/main/cardCell/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("click Menu88"),
             std::string("expect-shown DailyView/CardsPanel/Cards/4"),
             std::string("wait 0.5"),
             std::string("click DailyView/CardsPanel/Cards/4"),
             std::string("expect-shown NationWarEntry/NormalEnterBtn"),
             std::string("wait 0.5"),
             std::string("click NationWarEntry/NormalEnterBtn"),
             std::string("expect-shown NationWar/mainUI"),
             std::string("expect-gone UIRoot-Mix/MainUI"),
             std::string("expect-text NationWar/world/map/cities/City2/name Ruyang"),
             // The day's decree comes first; pressed, it flies away.
             std::string("expect-shown NationWarID/btn"),
             std::string("click NationWarID/btn"),
             std::string("expect-gone NationWarID"),
             std::string("wait 0.5"),
             std::string("tap NationWar/world/map/cities/City2/sprite"),
             std::string("click NationWar/world/map/cities/enterCityView/goTo"),
             std::string("expect-shown NationWarSiege/strategyButton"),
             std::string("wait 0.5"),
             std::string("click NationWarSiege/strategyButton"),
             std::string("expect-shown NationWarStrategy/hint"),
             std::string("click NationWarStrategy/cardList/card1"),
             "expect-text " + large + "nameLabel Fire Attack",
             "expect-text " + large + "descriptionLabel Burn the defenders.",
             "expect-text " + large + "useLabel 使用次数 0/3",
             "expect-shown " + large + "useButton",
             std::string("wait 0.5"),
             "screenshot " + shot,
             "click " + large + "useButton",
             "expect-text " + large + "useLabel 使用次数 1/3",
             std::string("wait 2.5"),
             std::string("expect-gone NationWarStrategy"),
             std::string("expect-shown NW_Fx_Fire"),
             std::string("click NationWarSiege/strategyButton"),
             "expect-shown " + large + "cdGO",
             "expect-gone " + large + "useButton",
             std::string("wait 0.5"),
             "screenshot " + cooling,
             // The war drums have one use: beaten once, their picture greys.
             std::string("click NationWarStrategy/cardList/card3"),
             "expect-text " + large + "nameLabel War Drums",
             "click " + large + "useButton",
             "expect-text " + large + "useLabel 使用次数 1/1",
             std::string("wait 2.5"),
             std::string("expect-gone NationWarStrategy"),
             std::string("click NationWarSiege/strategyButton"),
             std::string("expect-shown NationWarStrategy/cardList/card3"),
             std::string("wait 0.5"),
             "screenshot " + spent,
         })
        steps += step + "\n";
    const ClientRun run =
        RunClient(peers, "--user demo --script " + WriteScript("strategy-cards", steps) + " --until-state 17",
                  "strategy-cards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x824), 2u) << run.output;
    for (const std::string& picture : {shot, cooling, spent})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
    // Beaten once, the war drums have spent their one use: their picture is greyed by its
    // grey-scale switch, while the fire attack keeps its colour.
    const auto fresh = Engine::ReadPng(shot);
    const auto cards = Engine::ReadPng(spent);
    ASSERT_TRUE(fresh && cards);
    EXPECT_GT(CountColour(*fresh, 0x8a5a2c), 1000) << "the war drums' own brown";
    EXPECT_EQ(CountColour(*cards, 0x8a5a2c), 0) << "the war drums' own brown";
    EXPECT_GT(CountColour(*cards, 0xc0502a), 1000) << "the fire attack's own red";
}

} // namespace
} // namespace Vek::DevServer
