// The menu and system-message tables on their way from content to the window manager:
// compiled into the configuration bundle, read back through the configuration manager,
// and identical to what the framework's own text parser makes of the source.

#include "TemplateTestSupport.h"

#include "data/config/ConfigManager.h"
#include "tools/contentc/ContentCompiler.h"
#include "tools/contentc/JsonToWire.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/template/ConfigTableSources.h"
#include "ui/template/UiConfigRows.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <tuple>

namespace Vek::Module::UI::Testing {
namespace {

// Ties references to the row's fields into one tuple, so that two rows compare with a single ==.
// The tuple refers into the row and must not outlive it, and a field left out of this list would
// not be compared by the tests.
auto Fields(const MenuConfig& r) {
    return std::tie(r.menuId, r.name, r.openLevel, r.showType, r.stackMutexId, r.moduleId, r.prefabName,
                    r.path, r.isShowMainUI, r.isShowUserBoard, r.moneyBoardIds, r.menuBoardIds, r.posType,
                    r.posSortId, r.assetName, r.destroyType, r.isPreLoad, r.isUnLoadAsset, r.sysmsgId,
                    r.isLua, r.imperialCityId);
}

// Reads the built bundle whole, in binary mode so that no byte is translated. A file that can't be
// opened leaves the stream in a failed state, which the last line turns into null for Load to
// report.
std::shared_ptr<Engine::TextAsset> ShippedBundle() {
    std::ifstream in(std::string(VEK_BINARY_DIR) + "/content/config.bytes", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? std::make_shared<Engine::TextAsset>("config", bytes.str()) : nullptr;
}

class UiTablesTest : public SceneTest {
protected:
    // Gives the manager a loader that answers inside the call, so the tests can ask for tables
    // right after Load without running frames. The loader and the registrar are both in place
    // before Initialize.
    void Load(std::shared_ptr<Engine::TextAsset> bundle) {
        ASSERT_NE(bundle, nullptr) << "the build writes content/config.bytes";
        config = GameObjectWith<Core::ConfigManager>();
        // The capture by value shares ownership of the bundle, so the asset lives as long as the
        // loader does. The flag for asynchronous loading is ignored.
        config->assetLoader = [bundle](const std::string& name, bool, auto done) { done(name, bundle); };
        Core::ConfigManager::AddRegistrar(&RegisterUiConfigs);
        config->Initialize();
    }
    template <class T>
    T* GameObjectWith() {
        return Engine::GameObject::Create("Config")->AddComponent<T>();
    }

    Core::ConfigManager* config = nullptr;
};

// Parses the source text with the framework's parser and holds the compiled table against it.
// Equal counts together with a lookup for each parsed row mean that a lost, changed or additional
// menu fails the test.
TEST_F(UiTablesTest, TheShippedMenuTableReadsBackAsTheFrameworkParsesItsSource) {
    Load(ShippedBundle());
    MenuConfigSource source(*config);
    IMenuConfigSource* table = source.Table();
    ASSERT_NE(table, nullptr);

    std::ifstream csv(std::string(VEK_SOURCE_DIR) + "/content/config/menu.csv");
    std::string text((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
    auto expected = MenuConfigTable::ParseCsvText(text, nullptr);
    // An unopened source file would give empty text, and two empty tables would agree without a
    // single row being compared. This check rules that out.
    ASSERT_GT(expected->Count(), 0u);
    ASSERT_EQ(table->Count(), expected->Count());
    for (MenuConfig* row : expected->Values()) {
        const MenuConfig* shipped = table->Get(row->menuId);
        ASSERT_NE(shipped, nullptr) << row->menuId;
        EXPECT_TRUE(Fields(*shipped) == Fields(*row)) << "menu " << row->menuId;
    }
    // Both forms of the board lists survive: absent, and present with numbers.
    EXPECT_FALSE(table->Get(4)->moneyBoardIds.has_value());
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(table->Get(15)->moneyBoardIds.has_value());
    EXPECT_EQ(*table->Get(15)->moneyBoardIds, (std::vector<std::int32_t>{0, 1, 11, 12, 13, 0}));
    // The source answers the same table again, so the window manager's fix-ups stay.
    table->GetMutable(15)->moneyBoardIds->push_back(13);
    // Six numbers came from the bundle and one was pushed, so 7 is expected; a table rebuilt for
    // this call would hold 6 again.
    EXPECT_EQ(source.Table()->Get(15)->moneyBoardIds->size(), 7u);
}

TEST_F(UiTablesTest, TheShippedSystemMessagesReadBackWithEveryField) {
    Load(ShippedBundle());
    SysmsgTableSource source(*config);
    const Sysmsg::SysmsgTable* table = source.Table();
    ASSERT_NE(table, nullptr);
    const Sysmsg::MessageData* refused = table->Get(23);
    ASSERT_NE(refused, nullptr) << "the window manager's refusal message ships";
    EXPECT_TRUE(refused->isWaring);
    const Sysmsg::MessageData* guild = table->Get(129);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->chatFix, 5u);
    EXPECT_EQ(guild->preStr, "[Guild]");
    // The placeholder is still unfilled here: the table keeps the raw pattern, and the argument
    // goes in when the message is formatted.
    EXPECT_EQ(guild->content, "{0} joined the guild.");
}

// This test skips Load, so the manager has neither a loader nor a bundle. A source then answers
// null rather than an empty table, and a caller has to check for that.
TEST_F(UiTablesTest, TablesAreNotMadeBeforeTheBundleIsLoaded) {
    Core::ConfigManager* unloaded = GameObjectWith<Core::ConfigManager>();
    MenuConfigSource menus(*unloaded);
    SysmsgTableSource messages(*unloaded);
    EXPECT_EQ(menus.Table(), nullptr);
    EXPECT_EQ(messages.Table(), nullptr);
}

TEST(UiTableCompileTest, AMenuSourceWithBadCellsFailsTheBundleNamingTheFileAndTheMenu) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vek_menu_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Menu 4 is well formed. Menu 15 has an x where a number belongs, inside a quoted cell, so the
    // comma there does not split the cell. The error must therefore point at menu 15.
    std::ofstream(folder / "menu.csv") << "# id,name,...\n"
                                          "4,HUD,0,1,1,4,UI/MainUI/MainUI,,,,1,0,0,0,0,\n"
                                          "15,City,0,0,0,15,UI/City/City,\"1|1,x|2\",,,1,0,0,0,0,\n";
    std::ofstream(folder / "menu.json") << R"({"row": "Vek.Module.UI.MenuConfig", "text": "menu.csv"})";
    // The reader is registered under the same class name that the "row" entry of menu.json gives.
    const Tools::Content::TextTableReader readers[] = {{"Vek.Module.UI.MenuConfig", &MenuRowsFromText}};
    Tools::Content::ContentCompiler compiler(UiConfigRowClasses(), readers);
    try {
        compiler.CompileBundle({folder / "menu.json"});
        // Records the failure without leaving the test, so the folder is still removed below. The
        // checks in the handler are non-fatal too.
        ADD_FAILURE() << "a menu list that is not numbers compiled";
    } catch (const Tools::Content::ContentError& error) {
        std::string text = error.what();
        EXPECT_NE(text.find("menu.csv"), std::string::npos) << text;
        EXPECT_NE(text.find("money board list of menu 15"), std::string::npos) << text;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Vek::Module::UI::Testing
