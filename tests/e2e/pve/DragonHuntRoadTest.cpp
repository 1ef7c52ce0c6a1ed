// The dragon hunt as a player meets it: the hunting lodge outside the home city opens
// the board, which asks for the hunt's state and deals six face-down cards with three
// flips; an ordinary card flips with its reward, the dragon brings its showcase; a bought
// try is priced by the day's purchases and adds a flip; back in the city the lodge wears
// the hunt's bubble while flips are left.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/PveBossDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class DragonHuntRoadTest : public DemoRoadTest {};

TEST_F(DragonHuntRoadTest, CardsFlipTheDragonShowsAndATryIsBought) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/dragonhunt-board.png";
    const std::string faces = kHere + "/dragonhunt-face.png";
    const std::string sign = kHere + "/dragonhunt-sign.png";
    const std::string signed_ = kHere + "/dragonhunt-signed.png";
    const std::string lodge = kHere + "/dragonhunt-lodge.png";
    for (const std::string& file : {shot, faces, sign, signed_, lodge}) std::filesystem::remove(file);
    const std::string script =
        WriteScript("dragonhunt",
                    "wait-state 17\n"
                    "wait 1\n"
                    // The lodge stands outside the block, down and left of it.
                    "drag ImperialCity/Map/StructureContainer/10/Image 400 -300\n"
                    "wait 1\n"
                    "tap ImperialCity/Map/StructureContainer/19/Image\n"
                    "expect-text DragonHunt/labelSeachCount 3\n"
                    "expect-shown DragonHunt/cardPanel/cards/card5/card/back\n"
                    "click DragonHunt/cardPanel/cards/card0\n"
                    "expect-shown DragonHunt/cardPanel/cards/card0/card/face\n"
                    "expect-text DragonHunt/labelSeachCount 2\n"
                    "wait 1\n"
                    "screenshot " +
                        faces +
                        "\n"
                        "click DragonHunt/cardPanel/cards/card2\n"
                        "expect-shown DragonHunt/showCardPanel\n"
                        "expect-shown DragonHunt/showCardPanel/reward0/itemIcon\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click DragonHunt/showCardPanel\n"
                        "expect-gone DragonHunt/showCardPanel\n"
                        "click DragonHunt/seachNumBtn\n"
                        "expect-text DragonHuntBuy/priceLabel 10\n"
                        "click DragonHuntBuy/buyBtn\n"
                        "expect-gone DragonHuntBuy/buyBtn\n"
                        "expect-text DragonHunt/labelSeachCount 2\n"
                        "click DragonHunt/signBtn\n"
                        "expect-text DragonHuntSign/labelSign 2\n"
                        "screenshot " +
                        sign +
                        "\n"
                        "click DragonHuntSign/useBtn\n"
                        "click AlertWithButtonView/Buttons/OkButton\n"
                        "expect-shown DragonHunt/cardPanel/dragonIcon\n"
                        "expect-gone DragonHuntSign/useBtn\n"
                        "wait 2\n"
                        "expect-shown DragonHunt/spMultiplying\n"
                        "screenshot " +
                        signed_ +
                        "\n"
                        "click DragonHunt/closeBtn\n"
                        "expect-gone DragonHunt/labelSeachCount\n"
                        "expect-sprite ImperialCity/Map/StructureContainer/19/"
                        "ImperialCityStructureEffect/Bubble/Icon T_ImperialCity_BubbleIcon25\n"
                        "screenshot " +
                        lodge + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "dragonhunt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x994), 1u) << "the board asked for the state once";
    EXPECT_EQ(peers.game.Count(0x997), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x995), 1u);
    EXPECT_EQ(peers.game.PveBosses().FlipsLeft("demo"), 2u) << "three flips, two used, one bought";
    EXPECT_EQ(peers.game.Count(0x998), 1u) << "the sign was used once";
    // The board's panel goes with the window and touches none of its parts on the way.
    EXPECT_EQ(run.output.find("No object \"dragonIcon\""), std::string::npos) << run.output;
    for (const std::string& file : {shot, faces, sign, signed_, lodge})
        EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

} // namespace
} // namespace Vek::DevServer
