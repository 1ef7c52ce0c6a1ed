// The demo bundle as the build compiles it from content/config, read the way the
// client reads its configuration.

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/config/DataConfigRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Core {
namespace {

Engine::AssetPtr CompiledBundle() {
    std::ifstream in(std::string(VEK_BINARY_DIR) + "/content/config.bytes", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? std::make_shared<Engine::TextAsset>("config", bytes.str()) : nullptr;
}

TEST(ContentBundleTest, TheDemoTablesReadBack) {
    Engine::AssetPtr asset = CompiledBundle();
    ASSERT_NE(asset, nullptr) << "the build writes content/config.bytes";
    ConfigManager manager;
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();

    ConstVars consts(manager.GetConfig<std::int32_t, PB::ConstVarsConfig>().get());
    EXPECT_EQ(consts.GetIntValue(ConstVarsConfigID::OffsetUnixHours), 8);
    auto tavern = consts.GetIntValues(ConstVarsConfigID::HeroGrogshop_HeroIdList);
    EXPECT_EQ(std::vector<std::int32_t>(tavern.begin(), tavern.end()), (std::vector<std::int32_t>{101, 102, 105}));
    auto channels = consts.GetStringValues(ConstVarsConfigID::SelfAntiAddictionChannels);
    EXPECT_EQ(std::vector<std::string>(channels.begin(), channels.end()), (std::vector<std::string>{"001134", "002001"}));
    ASSERT_NE(consts.GetStringValue(ConstVarsConfigID::Agreement_version1), nullptr);
    EXPECT_EQ(*consts.GetStringValue(ConstVarsConfigID::Agreement_version1), "1.0.3");
    EXPECT_TRUE(consts.GetIntValues(ConstVarsConfigID::Agreement_version1).empty());

    auto exp = manager.GetConfig<std::int32_t, PB::Exp>();
    ASSERT_TRUE(exp && exp->Done());
    EXPECT_EQ(exp->Keys(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    auto reward = manager.GetConfig<std::uint32_t, PB::GlobalPVPRewardConfig>();
    ASSERT_TRUE(reward && (*reward)[1u]);
    ASSERT_EQ((*reward)[1u]->exchangeItems.size(), 2u);
    EXPECT_EQ((*reward)[1u]->exchangeItems[0].num(), 5u);
    for (auto done : {manager.GetConfig<std::int32_t, PB::HeroAvatarConfig>()->Done(),
                      manager.GetConfig<std::int32_t, PB::HeroCardAssets>()->Done(),
                      manager.GetConfig<std::uint32_t, PB::GlobalPVPRuleConfig>()->Done(),
                      manager.GetConfig<std::int32_t, PB::MinionCardsConfig>()->Done()})
        EXPECT_TRUE(done);
}

} // namespace
} // namespace Vek::Core
