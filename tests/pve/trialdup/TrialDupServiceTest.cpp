// The red-hero dungeon service: chapters built from the table, unit states and results
// read from the server's packed words, the battle road of the accepted chapter, the
// day's tries, and the words and constants a faulty server or table could push past
// their lists.

#include "battle/core/service/BattleManager.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_RedHeroDungeon_BattleRes_0x567.h"
#include "proto/S_RedHeroDungeon_InfoRes_0x565.h"
#include "proto/S_RedHeroDungeon_StartBattle_0x566.h"
#include "pve/trialdup/TrialDupService.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::TrialDup {
namespace {

namespace PB = Core::PB;

// Runs a TrialDupService on a small table of chapters and units, feeds it packed server words and
// checks the chapters, unit states and menu calls that follow. A row id is chapter * 100 + unit,
// and a unit's state picks which boss of its row is shown. The service reaches windows, city menu
// entries, messages and items through ports, and the fixture records each call. Table, constants,
// lord level and ports are filled in before Initialize, because the chapters, their open flags and
// the city entries already come out of that call.
class TrialDupServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.config = std::make_shared<TrialDupConfigSet>();
        service.constVars = std::make_shared<Core::ConstVarsTable>();
        // Chapter 3 starts at unit 2: it has no chapter until a unit-1 row comes.
        for (const int id : {101, 102, 103, 201, 202, 302, 303}) AddRow(id, {11, 12, 13});
        AddRow(401, {41, 42});
        AddRow(501, {});
        // Constant 820 gives chapters 1 and 2 their opening levels, 10 and 20. The lord is level
        // 15, so the first is open and the second closed.
        SetConst(820, {10, 20});
        SetConst(823, {5});
        user->Account.level = 15;
        service.userData = user;
        service.ports.makeItem = [this](std::uint64_t word) {
            made.push_back(word);
            return factory.MakeItem(word);
        };
        service.ports.openMenu = [this](int menu, std::vector<std::any> parameters) {
            // The first parameter must hold exactly a TrialDupUintVO*, as any_cast throws on any
            // other type, a const pointer included.
            opened.push_back(menu);
            openedUnit = parameters.empty() ? nullptr : std::any_cast<TrialDupUintVO*>(parameters[0]);
        };
        service.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        service.ports.hideCityMenu = [this](int menu) { hidden.push_back(menu); };
        service.ports.showCityMenu = [this](int menu) { shown.push_back(menu); };
        service.ports.cityRedPoint = [this](int menu, bool on) { redPoints.emplace_back(menu, on); };
        service.Initialize();
    }
    void TearDown() override { service.Cleanup(); }

    void AddRow(int id, std::vector<int> bosses) {
        TrialDupConfig row;
        row.id(id);
        row.bossids = std::move(bosses);
        // The map id is the chapter number plus 70, so rows 101 to 103 share map 71.
        row.battleMapId(TrialDupUpIdInt(id) + 70);
        service.config->Add(id, std::move(row));
    }
    // Setting an id again replaces its list, which is how a test empties constant 820 later.
    void SetConst(int id, std::vector<int> values) {
        Core::PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        service.constVars->Add(id, std::move(row));
    }
    void Info(std::uint32_t chapter, std::uint64_t info, std::uint32_t bought = 0) {
        PB::S_RedHeroDungeon_InfoRes_0x565 message;
        message.chapterid = chapter;
        message.info = info;
        message.buycount = bought;
        service.OnTrialDupInfo(message);
    }
    // The state word holds the chapter in its low byte, the unit in the next one and the unit's
    // new state from bit 16 up.
    void Result(std::uint32_t state, std::vector<std::uint64_t> items) {
        PB::S_RedHeroDungeon_BattleRes_0x567 message;
        message.state = state;
        message.win = 1;
        message.items = std::move(items);
        service.OnTrialDupBattleResult(message);
    }

    TrialDupService service;
    Inventory::ItemFactory factory;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::vector<std::uint64_t> made;
    std::vector<int> opened, sysmsgs, hidden, shown;
    std::vector<std::pair<int, bool>> redPoints;
    TrialDupUintVO* openedUnit = nullptr;
};

TEST_F(TrialDupServiceTest, ChaptersStartAtTheirFirstUnitAndOpenByTheirLevel) {
    const auto& chapters = service.GetTrialDupList();
    ASSERT_EQ(chapters.size(), 4u);
    const std::uint32_t ids[] = {1, 2, 4, 5};
    const std::size_t units[] = {3, 2, 1, 1};
    // Constant 820 has two values, so chapters 4 and 5 read opening level 0 instead of repeating
    // the last one.
    const int levels[] = {10, 20, 0, 0};
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        EXPECT_EQ(chapters[i].chapterid, ids[i]);
        EXPECT_EQ(chapters[i].list.size(), units[i]) << "chapter " << ids[i];
        EXPECT_EQ(chapters[i].openLevel, levels[i]) << "chapter " << ids[i];
    }
    EXPECT_TRUE(chapters[0].isOpen);
    EXPECT_FALSE(chapters[1].isOpen);
    EXPECT_EQ(chapters[1].list[1].dupIndex, 2);
    EXPECT_EQ(chapters[0].battleMapId, 71);
}

TEST_F(TrialDupServiceTest, UnitStatesPickTheirBossesWithinTheList) {
    // Each unit takes 4 bits, unit 1 the lowest, so 0x321 gives states 1, 2 and 3. The state
    // indexes the boss list from 0: state 1 shows the second boss, 12. State 3 equals the list's
    // length and stays on the last, 13.
    Info(1, 0x321, 4);
    const TrialDupVO& chapter = *service.GetTrialDupVO(1);
    const std::uint32_t states[] = {1, 2, 3};
    const int bosses[] = {12, 13, 13};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chapter.list[i].state, states[i]);
        EXPECT_EQ(chapter.list[i].heroid, bosses[i]);
    }
    EXPECT_EQ(service.Model().todayBuyCount, 4);
    // The all-zero word must not wipe states that are already set, while the purchase count is
    // still taken from every message here.
    Info(1, 0, 6);
    EXPECT_EQ(chapter.list[0].state, 1u) << "states are applied once per chapter";
    EXPECT_EQ(service.Model().todayBuyCount, 6);

    // Two boss ids in state 2 and no boss ids at all stay inside their lists.
    Info(4, 0x2);
    EXPECT_EQ(service.GetTrialDupVO(4)->list[0].heroid, 42);
    Info(5, 0x3);
    EXPECT_EQ(service.GetTrialDupVO(5)->list[0].heroid, 0);
    // A state past the two boss ids shows the first boss.
    Result(4 | (1 << 8) | (3 << 16), {});
    EXPECT_EQ(service.GetTrialDupVO(4)->list[0].heroid, 41);
}

TEST_F(TrialDupServiceTest, UnitsPastTheSixteenthReadStateZero) {
    // AddRow writes into service.config, so the new set has to be in place first; InitializeConfig
    // then rebuilds the chapters from it.
    service.config = std::make_shared<TrialDupConfigSet>();
    for (int unit = 1; unit <= 18; ++unit) AddRow(100 + unit, {11, 12, 13});
    service.InitializeConfig();
    ASSERT_EQ(service.GetTrialDupVO(1)->list.size(), 18u);
    // 64 bits at 4 per unit reach 16 units: the lowest digit is unit 1 and the highest unit 16.
    // Units 17 and 18 would need a shift of 64 bits or more, which C++ leaves undefined, so they
    // must read 0 without shifting.
    Info(1, 0x2000'0000'0000'0001ull);
    const auto& units = service.GetTrialDupVO(1)->list;
    EXPECT_EQ(units[0].state, 1u);
    EXPECT_EQ(units[15].state, 2u);
    EXPECT_EQ(units[16].state, 0u);
    EXPECT_EQ(units[17].state, 0u);
    EXPECT_EQ(UnitState(~0ull, 40), 0u);
}

TEST_F(TrialDupServiceTest, AResultFillsItsRoundsAndOpensTheSweepWindow) {
    const std::uint64_t a = 31 | (1ull << 16), b = 32 | (2ull << 16), c = 33 | (3ull << 16);
    // The word reads chapter 2, unit 3, state 2. That unit is not in the table, so no window opens
    // and no item is made, as the list of made words confirms further down.
    Result(0x020302, {a, b, 0, c, 0});
    const TrialDupUintVO& unit = service.GetTrialDupVO(2)->list[1];
    EXPECT_TRUE(opened.empty()) << "chapter 2 has no unit 3";
    // Same items for chapter 1, unit 3. A 0 ends a round, so the rounds are {a, b}, {c} and an
    // empty one after the last 0.
    Result(0x020301, {a, b, 0, c, 0});
    const TrialDupUintVO& third = service.GetTrialDupVO(1)->list[2];
    ASSERT_EQ(third.itemList.size(), 3u);
    EXPECT_EQ(third.itemList[0].size(), 2u);
    EXPECT_EQ(third.itemList[1].size(), 1u);
    EXPECT_TRUE(third.itemList[2].empty());
    EXPECT_EQ(made, (std::vector<std::uint64_t>{a, b, c}));
    EXPECT_EQ(third.state, 2u);
    EXPECT_EQ(third.heroid, 13);
    EXPECT_EQ(opened, (std::vector<int>{355}));
    // The window gets a pointer to the unit inside the service's own list, not to a copy.
    EXPECT_EQ(openedUnit, &third);
    EXPECT_EQ(unit.state, 0u);
    EXPECT_EQ(TrialDupRowId(12, 10), 1210);
}

TEST_F(TrialDupServiceTest, OnlyTheAcceptedChapterStartsABattle) {
    Battle::BattleManager battles;
    service.battleManager = &battles;
    PB::S_RedHeroDungeon_StartBattle_0x566 start;
    start.result = 1;
    // The low byte is the chapter and the next one the unit: chapter 1, unit 2.
    start.monster = 0x0201;
    service.OnTrialDupStartBattle(start);
    EXPECT_EQ(sysmsgs, (std::vector<int>{331}));
    EXPECT_EQ(service.RememberedChapter(), nullptr);
    // In this answer 0 means accepted. The refusal above shows a message and remembers no chapter,
    // and only now is chapter 1 kept for the battle.
    start.result = 0;
    service.OnTrialDupStartBattle(start);
    ASSERT_NE(service.RememberedChapter(), nullptr);
    EXPECT_EQ(service.RememberedChapter()->chapterid, 1u);
    PB::S_Battle_Request_0x210 other;
    other.battleSys = 2;
    other.result = 1;
    service.OnBattleRequest(other);
    EXPECT_EQ(service.RememberedChapter(), nullptr) << "another mode's battle forgets the chapter";
}

TEST_F(TrialDupServiceTest, TheDayWordGivesTriesAndPurchases) {
    // The dungeon's word is entry 26, so a list of 26 entries is one too short and leaves the
    // count at 0.
    std::vector<std::uint64_t> day(26, 0);
    service.Handpassday(day);
    EXPECT_EQ(service.Model().challengeCount, 0);
    // The low 16 bits are the tries, 5, and the high 16 bits the purchases, 2.
    day.push_back(0x00020005);
    service.Handpassday(day);
    EXPECT_EQ(service.Model().challengeCount, 5);
    EXPECT_EQ(service.Model().todayBuyCount, 2);
    ASSERT_FALSE(redPoints.empty());
    EXPECT_EQ(redPoints.back(), (std::pair<int, bool>{352, true}));
}

TEST_F(TrialDupServiceTest, TheHomeCityEntriesFollowTheShowLevel) {
    // Initialize has already shown both entries, since level 15 is above the 5 set for constant
    // 823. Level 3 is below it and hides them.
    EXPECT_EQ(shown, (std::vector<int>{352, 345}));
    user->Account.level = 3;
    service.InitializeShowMenuIcon(15, 3);
    EXPECT_EQ(hidden, (std::vector<int>{352, 345}));
}

TEST_F(TrialDupServiceTest, EmptyConstantListsReadZero) {
    struct Case {
        std::vector<int> values;
        std::size_t i;
        int expected;
    };
    // An index past the end reads the last value, and an empty list reads 0 at any of the indexes
    // tried.
    const Case cases[] = {{{10, 30}, 2, 30}, {{10, 30}, 0, 10}, {{}, 0, 0}, {{}, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(AtOrLast(c.values, c.i, 820), c.expected) << c.i;
    const std::vector<int> prices = {10, 20, 40};
    // The arguments are the purchases already made and the number wanted. From none, two cost 10 +
    // 20 = 30; from two, three cost 40 each, 120, because the last price repeats.
    EXPECT_EQ(BuyPrice(prices, 0, 2), 30);
    EXPECT_EQ(BuyPrice(prices, 2, 3), 120);
    EXPECT_EQ(BuyPrice(prices, 0, 0), 0);
    EXPECT_EQ(BuyPrice({}, 1, 3), 0);
    // With no opening levels at all the dungeon counts as closed, although the missing value
    // itself would read 0.
    SetConst(820, {});
    EXPECT_FALSE(service.isOPenTrialDup());
}

} // namespace
} // namespace Vek::Module::TrialDup
