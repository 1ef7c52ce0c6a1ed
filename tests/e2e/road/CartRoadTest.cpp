// The escort carts as a player meets them: the HUD's cart button opens the scene, the
// state and the road arrive and ten of the twelve carts move; starting a cart shows its
// count-down; a rival's cart, clicked, opens the rob panel with its figures, and its rob
// is a type-8 battle that ends with the loot window over the scene, which the battle
// returns to. The scene is a screen of its own, without the home city and its HUD.

#include "ClientRunKit.h"
#include "proto/C_Cart_Rob_0x1A5.h"
#include "proto/Codec.h"
#include "tools/devserver/game/CartDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

class CartRoadTest : public DemoRoadTest {};

TEST_F(CartRoadTest, ACartSetsOutAndARivalsCartIsRobbedInABattle) {
    const std::string shot = kBuild + "/tests/e2e/road/cart-scene.png";
    const std::string reports = kBuild + "/tests/e2e/road/cart-reports.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(reports);
    // A started cart joins the end of the road until the road is asked for again, so the
    // rival's first cart is still the first object.
    const std::string script =
        WriteScript("cart",
                    "wait-state 17\n"
                    "wait 3\n"
                    "click Menu45\n"
                    "expect-shown Cart/panel/cart9\n"
                    // The scene is a screen of its own: the home city
                    // and its HUD are put away.
                    "expect-gone UIRoot-Mix/ImperialCity\n"
                    "expect-gone UIRoot-Mix/MainUI\n"
                    "expect-text Cart/counters/num1 3\n"
                    "expect-text Cart/counters/num2 4\n"
                    "click Cart/startButton\n"
                    "expect-shown Cart/selectPanel/cells/cell0/selectedUI\n"
                    // A free refresh runs the highlight over the
                    // colours before the start can go out.
                    "click Cart/selectPanel/freeButton\n"
                    "wait 3\n"
                    "click Cart/selectPanel/startButton\n"
                    "expect-shown Cart/timeWidget\n"
                    "expect-text Cart/counters/num1 2\n"
                    "wait 2\n"
                    "expect-text Cart/panel/cart1/lable [10AFEA]S2.Ashford[-]\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click Cart/panel/cart1\n"
                        "expect-shown Cart/robPanel/button\n"
                        "click Cart/robPanel/button\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "expect-shown ItemGetView/Confirm\n"
                        // The battle returns to the carts' scene.
                        "expect-shown Cart/panel/cart9\n"
                        "expect-gone UIRoot-Mix/MainUI\n"
                        // The rob is the first of the reports.
                        "click ItemGetView/Confirm\n"
                        "click Cart/rankButton\n"
                        "wait 1\n"
                        "expect-shown Cart/rankPanel/list/grid/Row0/itemTemplate/flagWin\n"
                        "screenshot " +
                        reports +
                        "\n"
                        "wait 1\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "cart");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x1A2), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x1A3), 1u);
    EXPECT_EQ(peers.game.Count(0x1A9), 1u);
    EXPECT_GE(peers.game.Count(0x1AD), 1u);
    std::vector<PB::C_Cart_Rob_0x1A5> robs;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x1A5)
            if (auto request = PB::DecodeAs<PB::C_Cart_Rob_0x1A5>(frame.body))
                robs.push_back(std::move(*request));
    ASSERT_EQ(robs.size(), 1u) << run.output;
    EXPECT_EQ(robs[0].id, CartDesk::kFirstRoadId);
    EXPECT_FALSE(robs[0].isNPC);
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_EQ(end->result % 2, 1u) << "the demo lord wins the rob";
    EXPECT_EQ(peers.game.Carts().TimesRobbed("demo", CartDesk::kFirstRoadId), 1u);
    EXPECT_EQ(peers.game.Carts().RobsLeft("demo"), CartDesk::kRobs - 1);
    for (const std::string& file : {shot, reports})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
