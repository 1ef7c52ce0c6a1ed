#include "TimedTestKit.h"

#include "activities/timed/OpenActTables.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace Vek::Module::Activity;
using Testing::RowSpec;

namespace {

TEST(OpenActConfigManagerTest, RowsAreKeyedAndTheirTitleRowsChosen) {
    OpenActConfigManager manager;
    Testing::Table table;
    table.Load(manager, {{.id = 640, .serialId = 1, .logic = 4, .showType = {"1", "1", "0"}},
                         {.id = 640, .serialId = 2, .secondId = 1, .showType = {"3", "9", "2"}},
                         {.id = 731, .serialId = 1, .logic = 31, .showType = {"1", "9", "0"}},
                         {.id = 731, .serialId = 11, .logic = 31, .showType = {"2", "9", "0"}},
                         {.id = 18, .serialId = 3, .secondId = 2, .showType = {"1", "7", "0"}}});
    ASSERT_TRUE(manager.allDic.contains(64001));
    EXPECT_EQ(manager.allDic.at(64001)->typeId, 4);
    // 64021 ends in 1 and comes later: it becomes the title of 640.
    ASSERT_TRUE(manager.allDic.contains(64021));
    EXPECT_EQ(manager.titleDic.at(640)->Key(), 64021);
    EXPECT_EQ(manager.titleDic.at(640)->headType, 3u);
    EXPECT_EQ(manager.titleDic.at(640)->bottomType, 9u);
    EXPECT_EQ(manager.titleDic.at(640)->listProType, 2u);
    // Logic type 31: only the serial-1 row without a second index is the title.
    EXPECT_EQ(manager.titleDic.at(731)->Key(), 73101);
    EXPECT_TRUE(manager.allDic.contains(73111));
    // The seven-day row is in both dictionaries under 1832.
    EXPECT_TRUE(manager.sevenDayDic.contains(1832));
    EXPECT_TRUE(manager.allDic.contains(1832));
}

TEST(OpenActConfigManagerTest, ShortListsGiveNoTypeAndNoKinds) {
    OpenActConfigManager manager;
    Testing::Table table;
    table.Load(manager, {{.id = 650, .serialId = 1, .showType = {}},
                         {.id = 651, .serialId = 1, .showType = {"1", "1"}}});
    table.rows[0].typeId = {7};
    manager.parseOpenActConfig({&table.rows[0], &table.rows[1]});
    EXPECT_EQ(manager.allDic.at(65001)->typeId, 0) << "a one-element type list has no logic type";
    EXPECT_FALSE(manager.titleDic.contains(650)) << "a row without show types is no title";
    EXPECT_FALSE(manager.titleDic.contains(651)) << "two show types are not enough for a title";
    EXPECT_TRUE(manager.allDic.contains(65101));
}

// The scripts' smaller row of the timed-activity table reads the table's own blob: whichever
// of the two is asked for first, both come back filled (a cell with a second index keys
// apart in the two), and the blob leaves the bundle once both have read it.
TEST(OpenActTablesTest, TheScriptsRowAndTheTablesOwnRowBothReadTheSharedBlob) {
    using Vek::Core::PB::OpenActLuaConfig;
    for (const bool scriptsFirst : {false, true}) {
        SCOPED_TRACE(scriptsFirst ? "the scripts' row asked for first"
                                  : "the table's own row asked for first");
        const Vek::Engine::AssetPtr bundle =
            Vek::Core::Testing::BundleBuilder()
                .Table("new_server_activity",
                       Vek::Core::Testing::Rows(Testing::MakeRow({.id = 640, .serialId = 1}),
                                                Testing::MakeRow({.id = 640, .serialId = 2, .secondId = 1})))
                .Asset();
        Vek::Core::ConfigManager configs;
        configs.assetLoader = [&bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        configs.Initialize();
        RegisterTimedActivityTables(configs);
        std::shared_ptr<OpenActConfigSet> own;
        std::shared_ptr<Vek::Core::ConfigSet<std::int32_t, OpenActLuaConfig>> scripts;
        const auto askOwn = [&] { own = configs.GetConfig<std::int32_t, OpenActConfig>(); };
        const auto askScripts = [&] { scripts = configs.GetConfig<std::int32_t, OpenActLuaConfig>(); };
        if (scriptsFirst) {
            askScripts();
            askOwn();
        } else {
            askOwn();
            askScripts();
        }
        ASSERT_NE(own, nullptr);
        ASSERT_NE(scripts, nullptr);
        EXPECT_TRUE(own->Done());
        EXPECT_TRUE(scripts->Done());
        ASSERT_NE((*own)[64021], nullptr);
        EXPECT_EQ((*own)[64021]->act_name(), "act 640");
        ASSERT_NE((*scripts)[64002], nullptr) << "the scripts' key leaves the second index out";
        EXPECT_EQ((*scripts)[64002]->act_name(), "act 640");

        scripts->Clear(); // were the blob still in the bundle, the next request would refill the table
        EXPECT_FALSE((configs.GetConfig<std::int32_t, OpenActLuaConfig>())->Done())
            << "the blob left the bundle once both tables had read it";
    }
}

// A page that prints its own dates (festival exchange 9, limit shop 11, turntable 13,
// invite 17, returning player 18, refine box 23, ordered packs 24) takes a header that
// prints none (3, 8, 10): the panel's header would write the dates a second time over
// the page's goods.
TEST(OpenActDemoContentTest, PagesThatPrintTheirOwnDatesTakeAHeaderWithoutDates) {
    const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
    Vek::Tools::Content::ContentCompiler compiler(TimedActivityTableRowClasses());
    const Vek::Core::PB::Bytes bytes = compiler.CompileBundle({folder / "new_server_activity.json"});
    auto asset = std::make_shared<Vek::Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Vek::Core::ConfigManager configs;
    configs.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    configs.Initialize();
    RegisterTimedActivityTables(configs);
    const auto table = configs.GetConfig<std::int32_t, OpenActConfig>();
    ASSERT_TRUE(table && table->Done());
    std::vector<const OpenActConfig*> rows;
    table->Each([&rows](const OpenActConfig& row) { rows.push_back(&row); });
    OpenActConfigManager manager;
    manager.parseOpenActConfig(rows);

    const std::set<std::uint32_t> selfDated = {9, 11, 13, 17, 18, 23, 24}, withoutDates = {3, 8, 10};
    int pages = 0;
    for (const auto& [id, title] : manager.titleDic) {
        if (!selfDated.contains(title->bottomType)) continue;
        ++pages;
        EXPECT_TRUE(withoutDates.contains(title->headType))
            << "activity " << id << " (body kind " << title->bottomType << ") has header kind "
            << title->headType;
    }
    EXPECT_EQ(pages, 7) << "each such page is in the demo";
}

} // namespace
