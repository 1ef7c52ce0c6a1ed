// The western-treasure event's quest table, which the client carries for the event's
// scripts, as the build compiles it into the demo bundle.

#include "activities/shop/store/ShopTables.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::Shop {
namespace {

TEST(WesternTreasureTableTest, TheDemoQuestsReadBackByTheirTaskId) {
    std::ifstream in(std::string(VEK_BINARY_DIR) + "/content/config.bytes", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ASSERT_TRUE(in) << "the build writes content/config.bytes";
    const auto asset = std::make_shared<Engine::TextAsset>("config", bytes.str());
    Core::ConfigManager manager;
    RegisterShopTables(manager);
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();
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
