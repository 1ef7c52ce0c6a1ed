// The farm screen's arithmetic: the countdown that wraps by the interval and produces the
// horses missed, the cap on produced horses, the countdown text, and the checks before a
// summon or identification.

#include "items/horseview/HorseFarmRules.h"
#include "items/horseview/NewHorseItemView.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

namespace Rules = HorseFarmRules;

TEST(HorseFarmRules, TheCountdownWrapsByTheIntervalAndCountsTheHorsesMissed) {
    struct Case {
        std::int64_t elapsed, time;
        int circle, showTime, produced;
    } cases[] = {
        {10, 100, 60, 90, 0},  // within the time left
        {100, 100, 60, 60, 1}, // exactly at it: one horse and a whole interval
        {130, 100, 60, 30, 1}, // half an interval past
        {250, 100, 60, 30, 3}, // two whole intervals and a half past
        {150, 100, 0, 0, 1},   // no interval: the one horse only, never a division by zero
    };
    for (const Case& c : cases) {
        const Rules::Countdown got = Rules::Advance(c.elapsed, c.time, c.circle);
        EXPECT_EQ(got.showTime, c.showTime) << c.elapsed;
        EXPECT_EQ(got.produced, c.produced) << c.elapsed;
    }
}

TEST(HorseFarmRules, ProducedHorsesNeverPassTheCapacity) {
    EXPECT_EQ(Rules::AddWild(3, 1, 2, 10), 5);
    EXPECT_EQ(Rules::AddWild(8, 1, 3, 10), 9) << "capped at capacity less the senior horses";
    EXPECT_EQ(Rules::AddWild(0, 12, 1, 10), 0) << "never below zero";
}

TEST(HorseFarmRules, TheCountdownTextShowsDaysOnlyFromOneDayOn) {
    EXPECT_EQ(Rules::LabelTime(59, "d"), " 00:00:59");
    EXPECT_EQ(Rules::LabelTime(3 * 3600 + 4 * 60 + 5, "d"), " 03:04:05");
    EXPECT_EQ(Rules::LabelTime(86400 + 3661, "d"), "1d 01:01:01");
    EXPECT_EQ(Rules::LabelTime(2 * 86400 + 36000, "d"), "2d 10:00:00");
}

TEST(HorseFarmRules, SummonChecksTakeTheTokenFirstThenGoldThenTheDaysLeft) {
    struct Case {
        int tokens;
        std::int64_t gold;
        int price, left, message, type;
    } cases[] = {
        {1, 0, 50, 0, 0, 1},   // a token summons whatever the gold and the day
        {0, 40, 50, 3, 10, 0}, // too little gold
        {0, 60, 50, 0, 378, 0},
        {0, 60, 50, 1, 0, 2},
    };
    for (const Case& c : cases) {
        const Rules::Decision got = Rules::AdvancedSummon(c.tokens, c.gold, c.price, c.left);
        EXPECT_EQ(got.message, c.message) << c.tokens << " " << c.gold << " " << c.left;
        EXPECT_EQ(got.value, c.type);
    }
    EXPECT_EQ(Rules::NormalSummon(900, 1000, 0, 5).message, 11);
    EXPECT_EQ(Rules::NormalSummon(1000, 1000, 5, 5).message, 386);
    EXPECT_EQ(Rules::NormalSummon(1000, 1000, 4, 5).value, 3);
}

TEST(HorseFarmRules, IdentifyChecksAskForSilverAndAWildHorseABatchTakesAtMostTwenty) {
    EXPECT_EQ(Rules::IdentifyOne(99, 100, 3, 0).message, 11);
    EXPECT_EQ(Rules::IdentifyOne(100, 100, 0, 0).message, 382);
    EXPECT_TRUE(Rules::IdentifyOne(100, 100, 0, 1).Send());
    EXPECT_EQ(Rules::IdentifyBatch(1'000'000, 100, 0, 0).message, 382);
    EXPECT_EQ(Rules::IdentifyBatch(2000, 100, 30, 5).value, 20) << "twenty at most";
    EXPECT_EQ(Rules::IdentifyBatch(1999, 100, 30, 5).message, 11) << "twenty times the price";
    EXPECT_EQ(Rules::IdentifyBatch(300, 100, 2, 1).value, 3);
    EXPECT_EQ(Rules::IdentifyBatch(100, 100, 1, 0).value, 20) << "one horse still ends in the item list";
}

TEST(HorseFarmRules, TheNewHorseAttributeLineKeepsTheValuesOwnSign) {
    EXPECT_EQ(NewHorseItemView::PropLine("HP", "+100"), "HP +100");
    EXPECT_EQ(NewHorseItemView::PropLine("Crit", "5%"), "Crit +5%");
}

TEST(HorseFarmRules, TheNewHorseStarsAreRedOrGoldOnlyForThoseColours) {
    using Look = NewHorseItemView::StarLook;
    struct Case {
        int colour, secSkill;
        Look look;
    } const cases[] = {
        {5, 0, Look::Plain}, {6, 0, Look::Red},
        {7, 0, Look::Gold},  {5, 3, Look::Plain}, // a second skill below red keeps the plain star
        {6, 3, Look::Red},   {3, 0, Look::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewHorseItemView::StarLookFor(c.colour, c.secSkill), c.look)
            << c.colour << " " << c.secSkill;
}

TEST(HorseFarmRules, TheNewHorseAttributeBackgroundGrowsByALineOfCells) {
    struct Case {
        int count, maxPerLine, height;
    } const cases[] = {
        {0, 2, 45}, {2, 2, 45}, {3, 2, 90}, {6, 2, 135}, {8, 2, 135}, {4, 0, 225}, {5, 4, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewHorseItemView::PropBgHeight(c.count, c.maxPerLine), c.height)
            << c.count << " " << c.maxPerLine;
}

} // namespace
} // namespace Vek::Module::Horse
