// The battle-type rows as the battle code reads them, and the service that holds the
// table, fed with the demo table through the content compiler.

#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "tools/contentc/ContentCompiler.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>

namespace Vek::Module::Battle {
namespace {

TEST(BattleTypeTest, TheHeadlessBudgetIsTheFloatQuotientRoundedUp) {
    // The bits are those of 0.01667f, slightly more than a sixtieth of a second. That is why 90
    // seconds take 5399 frames and not 5400: 90 / 0.01667 is about 5398.9, rounded up. In the same
    // way 300 seconds give about 17996.4 and so 17997.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kBattleStep), 0x3C888F86u);
    struct Case {
        int seconds;
        int frames;
    };
    const Case cases[] = {{90, 5399}, {60, 3600}, {300, 17997}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        BattleTypeConfig row;
        row.battleTimeing(c.seconds);
        EXPECT_EQ(quicklyFrame(row), c.frames);
    }
}

TEST(BattleTypeTest, TheAutoPlaySwitchReadsItsVisibilityList) {
    struct Case {
        std::vector<std::string> types;
        AutoPlayerVisibleType visible;
        bool condition;
        std::string level;
    };
    // The first entry gives the visibility, the second the level of a condition. The two are read
    // separately: "2" alone yields Condition but reports no condition, while "0" with "1010" is
    // hidden and still has one. An empty list or an entry that is no number falls back to Hide.
    const Case cases[] = {
        {{"2"}, AutoPlayerVisibleType::Condition, false, ""},
        {{"0", "1010"}, AutoPlayerVisibleType::Hide, true, "1010"},
        {{"1"}, AutoPlayerVisibleType::Show, false, ""},
        {{}, AutoPlayerVisibleType::Hide, false, ""},
        {{"x"}, AutoPlayerVisibleType::Hide, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.empty() ? "none" : c.types[0]);
        BattleTypeConfig row;
        row.autoPlayVisibleTypes = c.types;
        EXPECT_EQ(autoPlayVisibleType(row), c.visible);
        EXPECT_EQ(IsShowAutoPlayVisibleTypeCondition(row), c.condition);
        EXPECT_EQ(GetAutoPlayVisibleTypeCondition(row), c.level);
    }
}

TEST(BattleTypeTest, FlagsAreTheirColumnsNotZero) {
    BattleTypeConfig row;
    row._t(1);
    // A value of 2 shows that a flag is true for any number but 0, not just for 1.
    row._r(2);
    row._s(0);
    row.quickResultType(70000);
    EXPECT_EQ(ResultType(row), 1);
    EXPECT_TRUE(IsReplay(row));
    EXPECT_FALSE(IsStart(row));
    EXPECT_FALSE(IsBattleData(row));
    // Only the low 16 bits remain: 70000 - 65536 = 4464.
    EXPECT_EQ(quickResultType(row), static_cast<std::int16_t>(70000)) << "a 16-bit column";
}

TEST(BattleTypeTest, TheModelServesTheDemoTable) {
    const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "content/config";
    Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
    Core::PB::Bytes bytes = compiler.CompileBundle({folder / "battleType.json"});
    // The string is built from a pair of iterators, so zero bytes in the compiled bundle do not
    // cut it short.
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
    Core::ConfigManager manager;
    // The loader answers every name with the same asset and calls back before it returns, so no
    // waiting is needed. It captures the asset by reference, which holds because the asset is
    // declared before the manager and outlives it.
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();

    BattleModel model;
    model.configManager = &manager;
    // The manager is already filled here, so the null comes from the model's own state; after
    // Cleanup the model answers null again in the same way.
    EXPECT_EQ(model.GetBattleTypeConfig(1), nullptr) << "before its initialisation";
    model.Initialize();
    EXPECT_EQ(model.Status(), Core::InitState::Inited);
    for (int type : {0, 1, 28, 100}) EXPECT_NE(model.GetBattleTypeConfig(type), nullptr) << type;
    EXPECT_EQ(model.GetBattleTypeConfig(99), nullptr);
    const BattleTypeConfig* dungeon = model.GetBattleTypeConfig(BattleType::Dungeon);
    ASSERT_NE(dungeon, nullptr);
    // 5399 frames correspond to a battle time of 90 seconds.
    EXPECT_EQ(quicklyFrame(*dungeon), 5399);
    EXPECT_EQ(GetAutoPlayVisibleTypeCondition(*dungeon), "1010");
    EXPECT_TRUE(model.GetBattleTypeConfig(BattleType::DebugPVP)->ispvp());
    EXPECT_TRUE(model.GetBattleTypeConfig(BattleType::Replay)->bAutoPlay());
    model.Cleanup();
    EXPECT_EQ(model.Status(), Core::InitState::None);
    EXPECT_EQ(model.GetBattleTypeConfig(1), nullptr);
}

// A battle loads the map its type names; every type of the demo table names one the demo
// asset list ships.
TEST(BattleTypeTest, EveryDemoTypeNamesAShippedBattleMap) {
    const std::filesystem::path content = std::filesystem::path(VEK_SOURCE_DIR) / "content";
    Tools::Content::ContentCompiler compiler(BattleTableRowClasses());
    Core::PB::Bytes bytes = compiler.CompileBundle({content / "config/battleType.json"});
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Core::ConfigManager::AddRegistrar(&RegisterBattleTables);
    Core::ConfigManager manager;
    manager.assetLoader = [&](const std::string& name, bool, auto callback) { callback(name, asset); };
    manager.Initialize();
    std::ifstream list(content / "assets/assets.json");
    const std::string assets((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    // Without this stop, an unreadable list would show up as a missing map for every battle type.
    ASSERT_FALSE(assets.empty());

    BattleModel model;
    model.configManager = &manager;
    model.Initialize();
    int types = 0;
    // The type numbers have gaps, so a whole range is probed and numbers without a row are passed
    // over.
    for (int type = 0; type <= 2000; ++type)
        if (const BattleTypeConfig* row = model.GetBattleTypeConfig(type)) {
            ++types;
            // The quotes are part of the search text, so that BattleMap_1 is not found inside
            // BattleMap_10.
            const std::string map = "\"BattleMap_" + std::to_string(row->battleMapId()) + "\"";
            EXPECT_NE(assets.find(map), std::string::npos) << "battle type " << type << " names " << map;
        }
    // Keeps the test from passing on a table that loaded few rows or none, where the loop would
    // have checked next to nothing.
    EXPECT_GT(types, 30);
    model.Cleanup();
}

} // namespace
} // namespace Vek::Module::Battle
