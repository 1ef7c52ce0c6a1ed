// The travelling merchant as the demo lord (level 30) meets it: it walks the home
// city in place of the soldiers, and a touch offers the trading menus that his
// level has opened (gem refining from 25, the silk road from 30, not yet the trade
// caravan of level 40).

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class MerchantTest : public DemoRoadTest {};

TEST_F(MerchantTest, ATouchOnTheMerchantOffersTheTradingMenusOfTheLordsLevel) {
    const std::string shot = kBuild + "/tests/e2e/road/merchant.png";
    std::filesystem::remove(shot);
    const std::string cells = "ImperialCity/OptionView/Cells/";
    const std::string script = WriteScript("merchant",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "expect-gone ImperialCity/Map/AnimContainer/Soldier\n"
                                           "click ImperialCity/Map/AnimContainer/Merchant/Horse\n"
                                           "expect-text " +
                                               cells + "390/Name Gem refining\n" + "expect-text " + cells +
                                               "392/Name Silk road\n" + "expect-gone " + cells + "750\n" +
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "merchant");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
