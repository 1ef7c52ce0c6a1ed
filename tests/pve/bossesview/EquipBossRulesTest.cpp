// The equipment boss window's rules: the hint that takes the buttons' place, first rule
// first, the fight and sweep buttons by the level's state and the lord level, and the
// chapters' rows of three level cells.

#include "pve/bossesview/EquipBossRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::EquipBoss {
namespace {

using Hint = EquipBossArea::Hint;

TEST(EquipBossRules, TheLordLevelThenTheTriesThenTheReachDecideTheHint) {
    struct Case {
        int lord, open, left, selected, maxPass;
        Hint hint;
    };
    const Case cases[] = {
        {10, 20, 0, 5, -1, Hint::LevelTooLow}, // the lord level comes first
        {30, 20, 0, 5, -1, Hint::NoTries},
        {30, 20, 2, 2, 0, Hint::NotReached}, // two steps beyond the highest passed
        {30, 20, 2, 1, 0, Hint::None},       // the next one to fight
        {30, 20, 2, 0, -1, Hint::None},      // nothing passed: the first level
        {30, 20, 2, 1, -1, Hint::NotReached},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AreaFor(c.lord, c.open, c.left, c.selected, c.maxPass, false).hint, c.hint)
            << c.lord << " " << c.left << " " << c.selected << " " << c.maxPass;
}

TEST(EquipBossRules, APassedLevelSweepsAndFromLevelOneHundredSweepsAll) {
    EXPECT_TRUE(AreaFor(99, 1, 3, 0, 0, false).fight);
    EXPECT_FALSE(AreaFor(99, 1, 3, 0, 0, false).sweepAll) << "no second button for a level not passed";
    EXPECT_FALSE(AreaFor(99, 1, 3, 0, 0, true).fight);
    EXPECT_FALSE(AreaFor(99, 1, 3, 0, 0, true).sweepAll);
    EXPECT_TRUE(AreaFor(100, 1, 3, 0, 0, true).sweepAll);
}

TEST(EquipBossRules, LevelCellsStandThreeARow) {
    const CellPlace first = LevelCellPlace(0, 110, 110), third = LevelCellPlace(2, 110, 110),
                    fourth = LevelCellPlace(3, 110, 110);
    EXPECT_EQ(first.x, 75.f);
    EXPECT_EQ(first.y, -70.f);
    EXPECT_EQ(third.x, 75.f + 2 * 140.f);
    EXPECT_EQ(fourth.x, first.x) << "the fourth cell opens the second row";
    EXPECT_EQ(fourth.y, first.y - 132.f);
    EXPECT_EQ(LevelContainerHeight(4, 110), 2 * 132.f + 15.f);
}

TEST(EquipBossRules, TheListScrollsToTheSelectedChapterWithinItsOverflow) {
    struct Case {
        float top, content, panel, scroll;
    };
    const Case cases[] = {
        {0.f, 900.f, 400.f, 0.f},     // the first chapter stands at the top already
        {300.f, 900.f, 400.f, 300.f}, // a later chapter moves to the top
        {700.f, 900.f, 400.f, 500.f}, // but no further than the content reaches
        {300.f, 400.f, 400.f, 0.f},   // content that fits does not scroll
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterScroll(c.top, c.content, c.panel), c.scroll) << c.top << " of " << c.content;
}

} // namespace
} // namespace Vek::Module::EquipBoss
