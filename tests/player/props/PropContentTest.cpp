/*
 * Compiles the property and minion card tables into one in-memory bundle and checks what can be
 * read back from it. The fixture initializes a fresh ConfigManager for each test; PropertyManager
 * then installs the property table, which the static lookups of PropConfig and Prop use from there
 * on. Attribute cells in other tables are handles that PropStatic resolves until the manager is
 * cleaned up. The last test leaves the bundle out and feeds encoded bytes straight to
 * PropConfigLoader.
 */
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/bundle/Asset.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropConfigLoader.h"
#include "player/props/PropId.h"
#include "player/props/PropProvider.h"
#include "player/props/PropStatic.h"
#include "player/props/PropertyManager.h"
#include "proto/Codec.h"
#include "proto/MinionCardsPropConfig.h"
#include "proto/PropConfig.h"
#include "proto/PropConfigLoader.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vek;
using namespace Vek::Module::Props;

namespace {

// The demo "property" table and a table with attribute cells go through the content
// compiler and back through the configuration manager, as the client reads them.
class PropContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
        static constexpr const Core::PB::MessageDescriptor* kMessages[] = {
            &Core::PB::PropConfigLoader::kDescriptor};
        Tools::Content::ContentCompiler compiler(Core::DataConfigRowClasses(), {}, kMessages);
        Core::PB::Bytes bytes =
            compiler.CompileBundle({folder / "property.json", folder / "minionCardsProp.json"});
        asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
        // Any requested name gets the compiled bundle, within the call. The loader, the pool
        // function and the registrations all have to be in place before Initialize.
        manager.assetLoader = [this](const std::string& name, bool, auto callback) { callback(name, asset); };
        manager.propsPool = &PropStatic::Load;
        RegisterPropsConfigs(manager);
        manager.Register<Core::PB::MinionCardsPropConfig>();
        manager.Initialize();
    }
    // One test cleans up in its body as well, so Cleanup has to bear being called twice.
    void TearDown() override { manager.Cleanup(); }

    Engine::AssetPtr asset;
    Core::ConfigManager manager;
};

} // namespace

TEST_F(PropContentTest, ThePropertyTableInstallsThroughThePropertyManager) {
    PropertyManager properties;
    properties.configManager = &manager;
    properties.Initialize();
    EXPECT_EQ(properties.Status(), Core::InitState::Inited);
    auto atk = PropConfig::GetInstance(PropId::AtkPer);
    ASSERT_NE(atk, nullptr);
    EXPECT_TRUE(atk->isPercent());
    EXPECT_EQ(Prop::CreateInstance(PropId::AtkPer, 0.05)->ValueStr(), "+5%");
    EXPECT_GE(PropConfig::PropSorted().size(), 20u);
    const std::string& describe = PropConfig::PropsDescribe();
    EXPECT_EQ(describe.rfind("[d7bd70]", 0), 0u) << describe;
    EXPECT_NE(describe.find("Damage bonus"), std::string::npos);
    // Comparing addresses shows that both calls return the same string object, not merely equal
    // text.
    EXPECT_EQ(&describe, &PropConfig::PropsDescribe()) << "built once";
}

TEST_F(PropContentTest, AttributeCellsBecomeHandlesOfTheBundlesInterningTable) {
    PropertyManager properties;
    properties.configManager = &manager;
    properties.Initialize();
    auto rows = manager.GetConfig<std::int32_t, Core::PB::MinionCardsPropConfig>();
    ASSERT_TRUE(rows && (*rows)[102]);
    const auto& handles = (*rows)[102]->props;
    ASSERT_EQ(handles.size(), 3u);
    auto defence = PropStatic::ToProp(handles[0]);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->id(), PropId::PhyDefPer);
    // The cell was stored in single precision and widened, so the expected value is written as
    // 0.08f; a plain 0.08 is a different double.
    EXPECT_EQ(defence->pvalue(), double(0.08f));
    EXPECT_TRUE(defence->isReadonly);
    // Rows 101 and 102 have the same second cell. Comparing raw pointers proves that they share
    // one object, which is read-only for that reason.
    EXPECT_EQ(PropStatic::ToProp(handles[1]).get(), PropStatic::ToProp((*rows)[101]->props[1]).get())
        << "equal cells share one attribute";
    EXPECT_EQ(PropStatic::ToPropNum(handles[2])->match, 3u);
    manager.Cleanup();
    EXPECT_EQ(PropStatic::ToProp(handles[0]), nullptr) << "the clean-up lets the table go";
}

TEST(PropConfigLoaderTest, RowsOutsideTheSlotsAreSkippedAndTheRestPlacedById) {
    Core::PB::PropConfigLoader message;
    // Ids 6 and 127 have slots, while 200 and -1 lie outside them on either side. A bad row must
    // not fail the whole parse.
    for (int id : {6, 200, -1, 127}) message.propsorts.emplace_back().id(id);
    const Core::PB::Bytes bytes = Core::PB::Encode(message);
    PropConfigLoader table;
    ASSERT_TRUE(table.ParseBytes(bytes));
    EXPECT_TRUE(table.Done());
    // The table answers PropSorted only while its version equals the manager's current one, so it
    // is stamped before the check.
    table.ConfVer(Core::ConfigManager::confVer());
    const PropConfig::Slots& slots = table.propConfigs();
    EXPECT_NE(slots[6], nullptr);
    EXPECT_NE(slots[127], nullptr);
    ASSERT_NE(table.PropSorted(), nullptr);
    EXPECT_EQ(table.PropSorted()->size(), 2u) << "ids 200 and -1 are logged and skipped";

    PropConfigLoader damaged;
    EXPECT_FALSE(damaged.ParseBytes(Core::PB::Bytes{0xFF, 0xFF}));
    // Done tells that parsing has ended, not that it succeeded; the return value of ParseBytes
    // carries the failure.
    EXPECT_TRUE(damaged.Done());
    damaged.ConfVer(Core::ConfigManager::confVer() + 1);
    EXPECT_EQ(damaged.PropSorted(), nullptr) << "a stale table answers nothing";
}
