/*
 * Feeds CSV text to the menu configuration and compares the rows that come out, then checks two
 * rules that work on such numbers: the class of a show type and the unlock check against a
 * player's progress. Single rows go through SplitCsvLine and ParseCsv, whole texts through
 * MenuConfigTable::ParseCsvText. Bad input does not stop the parsing but is noted in a list of
 * problems the caller passes in. The last test reads the demo table from disk.
 */
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuConfigTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Vek::Module::UI {
namespace {

using Ids = std::optional<std::vector<std::int32_t>>;
using V = std::vector<std::int32_t>;

MenuConfig Row(const std::string& line, std::vector<std::string>* problems = nullptr) {
    MenuConfig row;
    row.ParseCsv(SplitCsvLine(line), problems);
    return row;
}

TEST(MenuConfigCsv, FillsEveryCellByPosition) {
    // The quotes make 1|1,2|4,7 a single cell despite its commas: the board flag, money ids 1 and
    // 2, menu ids 4 and 7. The cell after it, 3|9, fills two fields as well.
    MenuConfig row =
        Row("91,Item tips,-300015,5,2,12,Assets/ui/ItemTips,\"1|1,2|4,7\",3|9,icon_tips,3,1,1,88,1,6");
    EXPECT_EQ(row.menuId, 91);
    EXPECT_EQ(row.name, "Item tips");
    EXPECT_EQ(row.openLevel, -300015);
    EXPECT_EQ(row.showType, 5);
    EXPECT_EQ(row.stackMutexId, 2);
    EXPECT_EQ(row.moduleId, 12);
    EXPECT_EQ(row.path, "Assets/ui/ItemTips");
    EXPECT_EQ(row.prefabName, "ItemTips");
    EXPECT_TRUE(row.isShowMainUI);
    EXPECT_TRUE(row.isShowUserBoard);
    EXPECT_EQ(row.moneyBoardIds, Ids(V{1, 2}));
    EXPECT_EQ(row.menuBoardIds, Ids(V{4, 7}));
    EXPECT_EQ(row.posType, 3);
    EXPECT_EQ(row.posSortId, 9);
    EXPECT_EQ(row.assetName, "icon_tips");
    EXPECT_EQ(row.DestroyType(), MenuDestroyType::FreeDestroy);
    EXPECT_TRUE(row.isPreLoad);
    EXPECT_TRUE(row.isUnLoadAsset);
    EXPECT_EQ(row.sysmsgId, 88);
    EXPECT_TRUE(row.isLua);
    EXPECT_EQ(row.imperialCityId, 6);
    // The field prefabName holds the last part of the path; PrefabName() adds the suffix for this
    // Lua row.
    EXPECT_EQ(row.PrefabName(), "ItemTips_prefab_LUA");
}

TEST(MenuConfigCsv, BoardSpecForms) {
    struct Case {
        const char* cell;
        bool mainUI, userBoard;
        Ids money, menu;
    };
    // An empty cell gives no lists at all (nullopt), while the other forms give lists that are
    // empty where a part is missing. The first part picks the boards: 0 and 2 show the main UI
    // alone, 1 the user board too.
    const Case cases[] = {
        {"", false, false, std::nullopt, std::nullopt},
        {"0||12,15", true, false, V{}, V{12, 15}},
        {"1", true, true, V{}, V{}},
        {"1|3,4,5", true, true, V{3, 4, 5}, V{}},
        {"2|7|", true, false, V{7}, V{}},
    };
    for (const Case& c : cases) {
        MenuConfig row;
        // The cells come ready split, so the commas inside the board cell need no quotes.
        row.ParseCsv({"5", "x", "0", "0", "0", "0", "p", c.cell});
        EXPECT_EQ(row.isShowMainUI, c.mainUI) << c.cell;
        EXPECT_EQ(row.isShowUserBoard, c.userBoard) << c.cell;
        EXPECT_EQ(row.moneyBoardIds, c.money) << c.cell;
        EXPECT_EQ(row.menuBoardIds, c.menu) << c.cell;
    }
}

TEST(MenuConfigCsv, MissingAndBadCells) {
    std::vector<std::string> problems;
    // The cells abc, empty and x read as 0 without a report, and the missing last cell leaves -1
    // as the structure id.
    MenuConfig row = Row("12,Short,abc,,x", &problems);
    EXPECT_EQ(row.openLevel, 0);
    EXPECT_EQ(row.showType, 0);
    EXPECT_EQ(row.stackMutexId, 0);
    EXPECT_EQ(row.prefabName, "");
    EXPECT_EQ(row.imperialCityId, -1);
    EXPECT_FALSE(row.isLua);
    EXPECT_TRUE(problems.empty());

    // Lists and structure ids that are not numbers are reported, never guessed.
    MenuConfig bad = Row("13,Bad,0,0,0,0,a/b,\"1|1,x\",,,0,0,0,0,0,12a", &problems);
    // One bad id empties the whole list, the good 1 included, and 12a is not read as 12.
    EXPECT_EQ(bad.moneyBoardIds, Ids(V{}));
    EXPECT_EQ(bad.imperialCityId, -1);
    EXPECT_EQ(problems.size(), 2u);
}

TEST(MenuConfigTable, ParsesTextWithHeaderCommentsAndQuotes) {
    std::vector<std::string> problems;
    auto table = MenuConfigTable::ParseCsvText(
        "menuId,name\n# a comment\n\n4,\"HUD, main\",0,1\n15,City,0,0\nxx,broken\n15,City again,0,0\n",
        &problems);
    // The header, comment, blank and broken lines add no row, and the second 15 replaces the
    // first, which leaves 4 and 15.
    ASSERT_EQ(table->Count(), 2u);
    EXPECT_EQ(table->Get(4)->name, "HUD, main");
    EXPECT_EQ(table->Get(15)->name, "City again");
    EXPECT_EQ(table->Get(99), nullptr);
    EXPECT_EQ(problems.size(), 2u); // the broken line and the repeated id
}

TEST(MenuShowType, ClassOfEveryRange) {
    // Values on both sides of the range edges: 2 to 100 is a popup, 101 to 200 special, 201 to 300
    // stick, while -1 and 301 have no class.
    const std::pair<int, MenuShowType> cases[] = {
        {-1, MenuShowType::None},     {0, MenuShowType::FullScreen}, {1, MenuShowType::MainUI},
        {2, MenuShowType::Popup},     {100, MenuShowType::Popup},    {101, MenuShowType::Special},
        {150, MenuShowType::Special}, {200, MenuShowType::Special},  {201, MenuShowType::Stick},
        {300, MenuShowType::Stick},   {301, MenuShowType::None},
    };
    for (auto [number, type] : cases) EXPECT_EQ(GetMenuShowType(number), type) << number;
}

// A player whose lord level, guild level (-1 for no guild) and passed campaign levels are set by
// the test. The home-city answers are fixed: nothing masked and no structure table.
struct Progress : IPlayerProgress {
    std::int32_t lord = 0, guild = -1;
    std::vector<std::int32_t> passed;
    std::int32_t LordLevel() const override { return lord; }
    std::int32_t GuildLevel() const override { return guild; }
    bool CheckDungeonLevelPass(std::int32_t id) const override {
        return std::find(passed.begin(), passed.end(), id) != passed.end();
    }
    std::uint32_t ImperialCityMask() const override { return 0; }
    std::optional<ImperialStructureRow> ImperialStructure(std::int32_t) const override {
        return std::nullopt;
    }
    bool HasImperialStructureTable() const override { return false; }
    bool IsGameServerLogined() const override { return true; }
};

TEST(UnlockRule, GuildGateLordLevelAndCampaign) {
    struct Case {
        std::int32_t openLevel;
        std::int32_t guild, lord;
        bool passed1105;
        bool open;
    };
    // A negative level packs a guild gate over a second condition: -300015 is guild level 3 with
    // remainder 15, so guild 3 with lord 15 opens it, but lord 14 or guild 2 does not. 999 is
    // still compared with the lord level, while 1105 is looked up as a campaign level: lord 99
    // does not open it, yet a pass does at lord 1.
    const Case cases[] = {
        {0, -1, 1, false, true},
        {999, -1, 998, false, false},
        {999, -1, 999, false, true},
        {-100000, 1, 1, false, true},    // guild level 1, remainder 0
        {-100000, -1, 99, false, false}, // no guild
        {-(3 * 100000 + 15), 3, 14, false, false},
        {-(3 * 100000 + 15), 3, 15, false, true},
        {-(3 * 100000 + 15), 2, 90, false, false},
        {1105, -1, 99, false, false}, // campaign level not passed
        {1105, -1, 1, true, true},
        {-(100000 + 1105), 1, 1, true, true}, // guild gate, then campaign
    };
    for (const Case& c : cases) {
        Progress p;
        p.guild = c.guild;
        p.lord = c.lord;
        if (c.passed1105) p.passed.push_back(1105);
        EXPECT_EQ(CheckUnlockLevel(c.openLevel, p), c.open)
            << c.openLevel << " guild " << c.guild << " lord " << c.lord;
    }
}

} // namespace
} // namespace Vek::Module::UI

namespace Vek::Module::UI {
namespace {

TEST(MenuConfigTable, DemoTableParsesCleanly) {
    // Reads the table in the source tree, so an edit to that CSV can make this test fail.
    std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/config/menu.csv");
    ASSERT_TRUE(file) << "content/config/menu.csv";
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    auto table = MenuConfigTable::ParseCsvText(text, &problems);
    // The message is built just when the check fails, so front() has an entry to return.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_NE(table->Get(15), nullptr);
    EXPECT_EQ(table->Get(15)->PrefabName(), "ImperialCity");
    EXPECT_EQ(table->Get(4)->ShowClass(), MenuShowType::MainUI);
}

} // namespace
} // namespace Vek::Module::UI
