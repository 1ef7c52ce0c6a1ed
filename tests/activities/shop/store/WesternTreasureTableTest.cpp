// The western-treasure event's quest table, which the client carries for the event's
// scripts, as the build compiles it into the demo bundle.

#include "tests/activities/shop/store/DemoShopTables.h"

namespace Vek::Module::Shop {
namespace {

using WesternTreasureTableTest = DemoShopTables;

TEST_F(WesternTreasureTableTest, TheDemoQuestsReadBackByTheirTaskId) {
    const auto quests = manager.GetConfig<std::int32_t, WesternTreasureConfig>();
    ASSERT_TRUE(quests && quests->Done());
    EXPECT_EQ(quests->Keys(), (std::vector<std::int32_t>{101, 102}));
    const WesternTreasureConfig* march = (*quests)[102];
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->type(), 2);
    EXPECT_EQ(march->targetType(), "battle");
    EXPECT_EQ(march->num(), 2);
    EXPECT_EQ(march->limtLeve(), 20);
    EXPECT_EQ(march->rewards1(), "2,1000");
    EXPECT_EQ((*quests)[101]->rewards2(), "501,2");
}

} // namespace
} // namespace Vek::Module::Shop
