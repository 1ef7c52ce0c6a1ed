// The western-treasure shop in play: the HUD's button opens the event's shop window,
// whose shopkeeper says line 24 and whose money cell counts the event's currency, and
// which lists the shop-type-6 goods of the server's list in its two-row grid, followed
// by the two invisible filler cells. A good's buy window names the treasure's own limit.

#include "tests/e2e/road/ClientRunKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

class WTShopRoadTest : public DemoRoadTest {};

TEST_F(WTShopRoadTest, TheEventShopListsItsGoodsInTheGrid) {
    const std::string shot = FreshShot(kHere + "/wt_shop.png");
    // The demo shop holds two goods: cells 0 and 1, fillers 2 and 3.
    const ClientRun run = PlayScript("wt_shop",
                                     "wait-state 17\n"
                                     "click Menu1251\n"
                                     "expect-shown WTShop/srollview/1\n"
                                     "expect-shown WTShop/srollview/3\n"
                                     "expect-shown WTShop/moneyCells/0/icon\n"
                                     "expect-text WTShop/talkContainer/talkLabel Treasures carried out of "
                                     "the western sands, lord.\n"
                                     "wait 0.5\n"
                                     "screenshot " +
                                         shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("WTShop/srollview/4"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(WTShopRoadTest, AGoodsBuyWindowNamesTheTreasuresLimit) {
    const std::string shot = FreshShot(kHere + "/wt_shop_buy.png");
    // The first good sells two lots at most; none is bought yet.
    const ClientRun run = PlayScript("wt_shop_buy",
                                     "wait-state 17\n"
                                     "click Menu1251\n"
                                     "expect-shown WTShop/srollview/0\n"
                                     "wait 0.5\n"
                                     "click WTShop/srollview/0\n"
                                     "expect-text ItemBuy/MainCityCtn/limilLabel "
                                     "[d7bd70]剩余可兑换 [-][47af2f]2[-][d7bd70] 个[-]\n"
                                     "wait 0.5\n"
                                     "screenshot " +
                                         shot + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
