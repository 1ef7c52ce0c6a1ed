// The shopkeepers' lines as the build compiles them into the demo bundle: each shop draws
// its own range of ids, and the gem merchant draws the type-2 rows among keys 0 to the row
// count - 1, so neither may speak the other's lines.

#include "activities/shop/store/FixedShopPanelView.h"
#include "tests/activities/shop/store/DemoShopTables.h"

namespace Vek::Module::Shop {
namespace {

using ShopkeeperLinesTableTest = DemoShopTables;

TEST_F(ShopkeeperLinesTableTest, EachShopDrawsItsOwnLinesAndTheMerchantFindsAllOfHis) {
    const auto lines = manager.GetConfig<std::int32_t, DialougeConfig>();
    ASSERT_TRUE(lines && lines->Done());
    const struct {
        const char* shop;
        int first, end;
    } shops[] = {{"imperial", ImperialShopPanelView::kFirstLine, ImperialShopPanelView::kLinesEnd},
                 {"guild", GuildShopPanelView::kFirstLine, GuildShopPanelView::kLinesEnd}};
    for (const auto& shop : shops)
        for (int id = shop.first; id < shop.end; ++id) {
            const DialougeConfig* row = (*lines)[id];
            ASSERT_NE(row, nullptr) << shop.shop << " line " << id;
            EXPECT_NE(row->type(), 2) << shop.shop << " line " << id << " is the gem merchant's";
            EXPECT_FALSE(row->content().empty()) << shop.shop << " line " << id;
        }
    int merchantRows = 0, merchantReached = 0;
    for (const std::int32_t key : lines->Keys())
        if ((*lines)[key]->type() == 2) {
            ++merchantRows;
            if (key >= 0 && key < static_cast<std::int32_t>(lines->Count())) ++merchantReached;
        }
    EXPECT_GT(merchantRows, 0);
    EXPECT_EQ(merchantReached, merchantRows) << "the merchant looks up keys 0 to the row count - 1";
}

} // namespace
} // namespace Vek::Module::Shop
