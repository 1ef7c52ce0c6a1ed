/*
 * Drives ConfigManager with hand-written loaders that keep their own data, beside a keyed table.
 * Bundles made by BundleBuilder reach the manager either through its assetLoader callback during
 * Initialize or straight through parseBinary. A request made before a bundle is in gives nullptr
 * or false, and the same request must succeed afterwards. SizeLoader counts its parses, which lets
 * the tests tell a first fill from a repeated one.
 */
#include "ConfigTestSupport.h"

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Core {
namespace {

using Testing::BundleBuilder;
using Testing::LogCapture;

// A table with its own loader: keeps the size of its blob.
class SizeLoader final : public IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Test.SizeLoader";
    // Counts each call, so a second parse would show up as 2. A blob without content still sets
    // done, with size 0.
    void ParseBinary(const PB::ConfigInfo& info) override {
        ++parses;
        size = info.content() ? info.content()->size() : 0;
        done = true;
    }
    std::string_view assetName() const override { return "size_blob"; }
    bool Done() const override { return done; }
    std::int32_t ConfVer() const override { return version; }
    void ConfVer(std::int32_t v) override { version = v; }

    int parses = 0;
    std::size_t size = 0;
    bool done = false;
    std::int32_t version = 0;
};

TEST(CustomConfigTest, OwnLoadersGetTheirBlobOnceAndAreStamped) {
    ConfigManager manager;
    // The same request is repeated after Initialize and must then work, so an early miss may not
    // be remembered as a final answer.
    EXPECT_EQ(manager.GetCustomConfig<SizeLoader>(), nullptr) << "no bundle yet";
    Engine::AssetPtr asset = BundleBuilder().Blob("size_blob", PB::Bytes(5, 1)).Asset();
    // Calls back at once, so the bundle is already in when Initialize returns and the test has
    // nothing to wait for.
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();

    auto loader = manager.GetCustomConfig<SizeLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->size, 5u);
    EXPECT_EQ(loader->version, ConfigManager::confVer());
    // SizeLoader defines neither of these two names; the base derives them from assetName by
    // adding the extension.
    EXPECT_EQ(loader->RawFile(), "size_blob.csv");
    EXPECT_EQ(loader->BinaryFile(), "size_blob.bytes");
    // The same object comes back, and the parse count below stays at 1.
    EXPECT_EQ(manager.GetCustomConfig<SizeLoader>(), loader);
    EXPECT_EQ(loader->parses, 1);
}

TEST(CustomConfigTest, ARequestByNameFillsEitherKindOfTableOnce) {
    ConfigManager manager;
    manager.CollectConfigs();
    manager.RegisterCustom<SizeLoader>();
    EXPECT_FALSE(manager.RequestRegistered(SizeLoader::fullName)) << "no bundle yet";
    Engine::AssetPtr asset = BundleBuilder()
                                 .Blob("size_blob", PB::Bytes(5, 1))
                                 .Table("hero_exp", Testing::Rows(Testing::ExpRow(1, 10)))
                                 .Asset();
    manager.parseBinary("config", asset);

    const auto tables = manager.RegisteredTables();
    EXPECT_EQ(tables.size(), manager.RegisteredCount());
    EXPECT_TRUE(std::is_sorted(tables.begin(), tables.end(),
                               [](const auto& a, const auto& b) { return a.fullName < b.fullName; }));
    const auto blobOf = [&](std::string_view fullName) {
        // The fallback text makes a missing registration readable in the failure output, where an
        // empty name would say little.
        for (const auto& table : tables)
            if (table.fullName == fullName) return table.assetName;
        return std::string_view("(not registered)");
    };
    EXPECT_EQ(blobOf(SizeLoader::fullName), "size_blob");
    EXPECT_EQ(blobOf("Vek.Core.Exp"), "hero_exp");
    // The bundle holds two blobs only, yet each registered name must answer true. This loop
    // already fills SizeLoader, so the later requests for it must leave the parse count at 1.
    for (const auto& table : tables) EXPECT_TRUE(manager.RequestRegistered(table.fullName)) << table.fullName;
    EXPECT_FALSE(manager.RequestRegistered("AnswersConfig"));

    auto loader = manager.GetCustomConfig<SizeLoader>();
    EXPECT_EQ(loader->size, 5u);
    EXPECT_EQ(loader->version, ConfigManager::confVer());
    auto exp = manager.GetConfig<std::int32_t, PB::Exp>();
    EXPECT_TRUE(exp->Done());
    EXPECT_EQ(exp->Count(), 1);
    manager.RequestRegistered(SizeLoader::fullName);
    EXPECT_EQ(loader->parses, 1) << "a filled table is not parsed again";
}

// A loader that claims the name of a keyed table.
class ClashingLoader final : public IConfig {
public:
    // The same name as the keyed table that GetConfig returns for PB::Exp, so both kinds compete
    // for one registration.
    static constexpr std::string_view fullName = "Vek.Core.Exp";
    void ParseBinary(const PB::ConfigInfo&) override {}
    std::string_view assetName() const override { return "hero_exp"; }
    bool Done() const override { return false; }
    std::int32_t ConfVer() const override { return 0; }
    void ConfVer(std::int32_t) override {}
};

TEST(CustomConfigTest, ANameRegisteredForAnotherKindOfTableGivesNothing) {
    ConfigManager manager;
    manager.assetLoader = [](const std::string& name, bool, auto callback) {
        // An empty bundle is enough, because the clash concerns the registered name and not the
        // content of a table.
        callback(name, BundleBuilder().Asset());
    };
    manager.Initialize();
    LogCapture log;
    EXPECT_EQ(manager.GetCustomConfig<ClashingLoader>(), nullptr);
    EXPECT_EQ(log.Count("Vek.Core.Exp is registered as another kind of table"), 1);
    EXPECT_NE((manager.GetConfig<std::int32_t, PB::Exp>()), nullptr) << "the keyed table is untouched";
}

} // namespace
} // namespace Vek::Core
