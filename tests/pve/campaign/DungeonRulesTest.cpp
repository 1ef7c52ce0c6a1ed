// The campaign windows' rules as tables: the try gate of attack and sweep, the
// sweep-all count, the purchase limits and prices, and the press interval.

#include "pve/campaign/DungeonRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::Dungeon {
namespace {

DungeonLevelConfig Row(int dailyFree, int cost) {
    DungeonLevelConfig row;
    row.id(1001);
    row.dailyFreeCount(dailyFree);
    row.consumeItemNum(cost);
    return row;
}

DungeonLevelVO Level(const DungeonLevelConfig& row, int left, int bought = 0) {
    DungeonLevelVO level;
    level.id = row.id();
    level.config = &row;
    level.leftCount = left;
    level.boughtCount = bought;
    level.isInfinity = row.foreverMaxCount() < 1 && row.dailyFreeCount() == 0;
    return level;
}

TEST(DungeonRules, TheTryGate) {
    const DungeonLevelConfig daily = Row(5, 6), free = Row(0, 6);
    struct Case {
        const char* what;
        const DungeonLevelConfig* row;
        int left, cap, used;
        std::uint32_t grade;
        std::int64_t stamina;
        TryVerdict::Kind kind;
        int id;
    };
    const Case cases[] = {
        {"tries left, no cap", &daily, 2, 0, 99, 0, 10, TryVerdict::Go, 0},
        {"no tries left", &daily, 0, 0, 0, 0, 10, TryVerdict::Sysmsg, 106},
        {"no daily tries: never refused for tries", &free, 0, 0, 0, 0, 10, TryVerdict::Go, 0},
        {"normal grade's cap reached", &daily, 2, 10, 10, 0, 10, TryVerdict::Sysmsg, 106},
        {"epic grade's cap reached", &daily, 2, 5, 5, 2, 10, TryVerdict::Sysmsg, 209},
        {"cap still holds for a level without daily tries", &free, 0, 5, 6, 1, 10, TryVerdict::Sysmsg, 106},
        {"below the cap", &daily, 2, 5, 4, 2, 10, TryVerdict::Go, 0},
        {"stamina short", &daily, 2, 0, 0, 0, 5, TryVerdict::OpenMenu, 49},
    };
    for (const Case& c : cases) {
        const TryVerdict verdict = CheckTry(Level(*c.row, c.left), c.cap, c.used, c.grade, c.stamina);
        EXPECT_EQ(verdict.kind, c.kind) << c.what;
        EXPECT_EQ(verdict.id, c.id) << c.what;
    }
}

TEST(DungeonRules, TheSweepAllCount) {
    const DungeonLevelConfig daily = Row(5, 6), free = Row(0, 6);
    struct Case {
        const DungeonLevelConfig* row;
        int left, cap, used, rounds;
    };
    const Case cases[] = {
        {&free, 0, 5, 0, 10},                                               // no daily tries: ten rounds
        {&daily, 3, 0, 7, 3},                                               // no cap: the tries left
        {&daily, 3, 10, 8, 2}, {&daily, 3, 10, 2, 3}, {&daily, 3, 5, 9, 0}, // never below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(WipeAllCount(Level(*c.row, c.left), c.cap, c.used), c.rounds)
            << c.left << " left, cap " << c.cap << ", " << c.used << " used";
}

TEST(DungeonRules, TheSweepGate) {
    const DungeonLevelConfig daily = Row(5, 6), free = Row(0, 6);
    EXPECT_EQ(CheckWipe(Level(daily, 0), 0, 1, 0, 100).id, 107);
    EXPECT_EQ(CheckWipe(Level(daily, 2), 0, 1, 2, 100).id, 209) << "epic: tries left but the cap reached";
    EXPECT_EQ(CheckWipe(Level(free, 0), 0, 1, 0, 100).kind, TryVerdict::Go) << "unlimited: no count test";
    const TryVerdict all = CheckWipe(Level(daily, 3), 3, 3, 0, 17);
    EXPECT_EQ(all.kind, TryVerdict::OpenMenu) << "three rounds cost 18";
    EXPECT_EQ(CheckWipe(Level(daily, 3), 3, 1, 0, 17).kind, TryVerdict::Go);
}

TEST(DungeonRules, PurchasePricesAndLimits) {
    const std::int32_t prices[] = {10, 20, 40};
    EXPECT_EQ(BuyPrice(prices, 1, 3), 100);
    EXPECT_EQ(BuyPrice(prices, 0, 1), 10);
    EXPECT_EQ(BuyPrice(prices, 5, 2), 80) << "past the list: its last entry";
    EXPECT_EQ(BuyPrice(prices, 0, 0), 0);
    EXPECT_EQ(BuyPrice({}, 0, 2), 0) << "no price list prices nothing";

    const DungeonLevelConfig row = Row(5, 6);
    struct Case {
        int left, bought, allowed, max, refusal;
    };
    const Case cases[] = {
        {2, 1, 4, 3, 208}, // four allowed, one bought
        {9, 1, 4, 0, 208}, // the level holds as many tries as it may
        {0, 4, 4, 0, 107}, // every purchase of the day made
        {0, 0, 10, 10, 208},
    };
    for (const Case& c : cases) {
        const DungeonLevelVO level = Level(row, c.left, c.bought);
        EXPECT_EQ(BuyMaxCount(c.allowed, level), c.max) << c.left << " left, " << c.bought << " bought";
        EXPECT_EQ(BuyRefusal(c.allowed, level), c.refusal) << c.left << " left, " << c.bought << " bought";
    }
}

TEST(DungeonRules, APressGateIgnoresPressesWithinItsInterval) {
    PressGate gate(3.f);
    const std::pair<float, bool> presses[] = {
        {5.f, true}, {6.f, false}, {7.9f, false}, {8.f, true}, {11.5f, true}};
    for (const auto& [at, accepted] : presses) EXPECT_EQ(gate.Accept(at), accepted) << at;
    PressGate buy(0.7f);
    EXPECT_TRUE(buy.Accept(1.f));
    EXPECT_FALSE(buy.Accept(1.5f));
    EXPECT_TRUE(buy.Accept(1.8f));
}

} // namespace
} // namespace Vek::Module::Dungeon

namespace Vek::Module::Dungeon {
namespace {

TEST(DungeonRules, ChapterCardStates) {
    using S = ChapterCardState;
    // Highest open chapter 3; chapters 3 and 4 need level 30 and 40.
    struct Case {
        int chapter, needed, lord;
        S state;
    };
    const Case cases[] = {
        {1, 10, 35, {.open = true, .shown = true}},
        {2, 20, 35, {.open = true, .shown = true}},
        {3, 30, 35, {.open = true, .current = true, .shown = true}},
        {3, 30, 25, {.next = true, .shown = true}}, // current but the lord too low: grey, no arrow
        {4, 40, 45, {.next = true, .shown = true}},
        {4, 40, 35, {}},
        {5, 50, 99, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterCard(c.chapter, c.needed, 3, c.lord), c.state)
            << "chapter " << c.chapter << " at " << c.lord;
}

TEST(DungeonRules, TheMapScrollStaysInsideTheMap) {
    // A visible area of 640 x 360 halves over a 2000 x 1200 map.
    struct Case {
        int x, y;
        MapOffset target;
    };
    const Case cases[] = {
        {100, 100, {-640, 360}},    // near the top left: the map's corner
        {1000, 600, {-1000, 600}},  // in the middle: the cell itself
        {1900, 1100, {-1360, 840}}, // near the far edges: clamped to them
    };
    for (const Case& c : cases) EXPECT_EQ(ScrollTarget(c.x, c.y, 640, 360, 2000, 1200), c.target) << c.x;
}

TEST(DungeonRules, TheChapterRowScrollsToTheCurrentCardNeverPastItsEnd) {
    // A panel 900 wide over a row of ten cards 220 wide.
    struct Case {
        float cardX, offset;
    };
    const Case cases[] = {
        {110, 0},     // within half a panel of the start: the row's start
        {1210, 760},  // in the middle: the card centred
        {2090, 1300}, // near the end: the row's end, not past it
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ChapterScrollOffset(c.cardX, 2200, 900), c.offset) << c.cardX;
}

} // namespace
} // namespace Vek::Module::Dungeon
