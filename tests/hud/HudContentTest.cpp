#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "hud/BuyStaminaConfigRow.h"
#include "hud/HudTableRows.h"
#include "tools/contentc/ContentCompiler.h"
#include "ui/util/RuleConfigRow.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vek::Module::MainUI {
namespace {

// The demo rows of the HUD's two tables compile with the content compiler and read
// back through the configuration manager as the client reads them.
TEST(HudContentTest, TheDemoTablesCompileAndReadBack) {
    const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
    Tools::Content::ContentCompiler compiler(Utils::HudTableRowClasses());
    Core::PB::Bytes bytes = compiler.CompileBundle({folder / "buy_stamina.json", folder / "rule.json"});
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Core::ConfigManager manager;
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();

    auto prices = manager.GetConfig<std::int32_t, BuyStaminaConfig>();
    ASSERT_TRUE(prices && prices->Done());
    EXPECT_EQ(prices->Keys(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE((*prices)[3], nullptr);
    EXPECT_EQ((*prices)[3]->price(), 100);
    auto rules = manager.GetConfig<std::int32_t, Rule::RuleConfig>();
    // Rule 1 is what the arena's rank windows open.
    ASSERT_TRUE(rules && (*rules)[1]);
    EXPECT_EQ((*rules)[1]->title(), "Arena");
}

} // namespace
} // namespace Vek::Module::MainUI
