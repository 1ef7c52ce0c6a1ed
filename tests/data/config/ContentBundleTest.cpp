// The demo bundle as the build compiles it from content/config, read the way the
// client reads its configuration.

#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/ResourceStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vek::Core {
namespace {

// Gives null when the file cannot be opened. Copying through rdbuf() does not change the state of
// the stream, so the test in the return statement is about opening only: an empty file would still
// give an asset, with no bytes in it.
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
    // Has to be set before Initialize, which asks it for the bundle. It answers within the call,
    // so the tables can be read as soon as Initialize returns, with no frames to run.
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();

    // ConstVars takes the bare pointer, so the table has to stay alive in the manager for as long
    // as consts is read.
    ConstVars consts(manager.GetConfig<std::int32_t, PB::ConstVarsConfig>().get());
    EXPECT_EQ(consts.GetIntValue(ConstVarsConfigID::OffsetUnixHours), 8);
    auto tavern = consts.GetIntValues(ConstVarsConfigID::HeroGrogshop_HeroIdList);
    EXPECT_EQ(std::vector<std::int32_t>(tavern.begin(), tavern.end()),
              (std::vector<std::int32_t>{101, 102, 103, 104, 105, 106, 107, 201, 202, 203}));
    // The channel ids the self anti-addiction window compares as numbers.
    auto channels = consts.GetIntValues(ConstVarsConfigID::SelfAntiAddictionChannels);
    EXPECT_EQ(std::vector<std::int32_t>(channels.begin(), channels.end()),
              (std::vector<std::int32_t>{1134, 2001}));
    ASSERT_NE(consts.GetStringValue(ConstVarsConfigID::Agreement_version1), nullptr);
    EXPECT_EQ(*consts.GetStringValue(ConstVarsConfigID::Agreement_version1), "Agreement_opened");
    // A missing constant would give an empty list too, but the text read just above proves that
    // the row exists.
    EXPECT_TRUE(consts.GetIntValues(ConstVarsConfigID::Agreement_version1).empty());

    auto exp = manager.GetConfig<std::int32_t, PB::Exp>();
    ASSERT_TRUE(exp && exp->Done());
    // The cumulative experience of every lord level up to 60.
    ASSERT_EQ(exp->Keys().size(), 60u);
    // Keys come in blob order, so the first and last key also show that the levels were written
    // from 1 up.
    EXPECT_EQ(exp->Keys().front(), 1);
    EXPECT_EQ(exp->Keys().back(), 60);
    ASSERT_TRUE((*exp)[5] && (*exp)[31]);
    EXPECT_EQ((*exp)[5]->upExp(), 1250);
    EXPECT_EQ((*exp)[31]->upExp(), 48050);
    // Tables are asked for by key type and row type together, and this one has an unsigned key,
    // unlike the level table.
    auto reward = manager.GetConfig<std::uint32_t, PB::GlobalPVPRewardConfig>();
    ASSERT_TRUE(reward && (*reward)[1u]);
    ASSERT_EQ((*reward)[1u]->exchangeItems.size(), 2u);
    EXPECT_EQ((*reward)[1u]->exchangeItems[0].num(), 5);
    for (auto done : {manager.GetConfig<std::int32_t, PB::HeroAvatarConfig>()->Done(),
                      manager.GetConfig<std::int32_t, PB::HeroCardAssets>()->Done(),
                      manager.GetConfig<std::uint32_t, PB::GlobalPVPRuleConfig>()->Done(),
                      manager.GetConfig<std::int32_t, PB::MinionCardsConfig>()->Done()})
        EXPECT_TRUE(done);

    // Signed and float columns of a script-driven table.
    auto cities = manager.GetConfig<std::int32_t, PB::DragonCityConfig>();
    ASSERT_TRUE(cities && (*cities)[1] && (*cities)[3]);
    // 0.5 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ((*cities)[1]->limit(), 0.5f);
    EXPECT_EQ((*cities)[3]->guardNum(), -1);
}

// The client's own road: the bundle is the built-in resource "config" of the asset
// list the build ships, found through the asset manager.
TEST(ContentBundleTest, TheShippedConfigAssetLoadsThroughTheAssetManager) {
    const std::filesystem::path content = std::filesystem::path(VEK_BINARY_DIR) / "content";
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const std::filesystem::path device =
        std::filesystem::temp_directory_path() / ("vek_config_asset_" + std::to_string(::getpid()));
    std::filesystem::create_directories(device);
    Engine::ResourceStore resources(content / "Resources");
    MemoryPreferences prefs;
    // A simulated clock: env.now reads it by reference and only the frames helper moves it, so
    // waiting costs no real time.
    double now = 0;
    AssetEnvironment env;
    env.resources = &resources;
    env.prefs = &prefs;
    env.persistentDataPath = device;
    env.now = [&] { return now; };
    // The server runs the build's own revision: the built-in list is the whole list.
    env.serverRevision = env.originRevision = [] { return std::string("1.0.0"); };
    env.cachedRevision = [] { return std::string(); };
    AssetManager assets(env);
    // Checks done before each step and gives up after 600 steps of 1/60, which is ten simulated
    // seconds. Running out is not reported here, so each use is followed by an assertion on what
    // it waited for.
    auto frames = [&](auto done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            now += 1.0 / 60;
            assets.Update();
        }
    };
    assets.PrepareAssets();
    // Waits for the status to leave ST_InitList in whatever direction; the assertion then tells
    // success from failure.
    frames([&] { return assets.Status() != AssetManager::ST_InitList; });
    ASSERT_EQ(assets.Status(), AssetManager::ST_InitListOK);

    ConfigManager manager;
    // Passes the request on to the asset manager, whose answer may come frames later, unlike the
    // loader of the test above.
    manager.assetLoader = [&](const std::string& name, bool async, auto callback) {
        assets.Load(name, async, callback);
    };
    // The counter belongs to the class, not to this manager, so other tests in the process may
    // have raised it already. The test therefore looks for a change, not a fixed number, and takes
    // the old value before Initialize so that an immediate load is noticed as well.
    const std::int32_t loadsBefore = ConfigManager::confVer();
    manager.Initialize();
    frames([&] { return ConfigManager::confVer() != loadsBefore; });
    ASSERT_NE(ConfigManager::confVer(), loadsBefore) << "the asset manager never answered for \"config\"";

    auto exp = manager.GetConfig<std::int32_t, PB::Exp>();
    ASSERT_TRUE(exp && exp->Done());
    ASSERT_NE((*exp)[3], nullptr);
    EXPECT_EQ((*exp)[3]->upExp(), 480);
    std::filesystem::remove_all(device);
}

} // namespace
} // namespace Vek::Core
