// The soul feeding arithmetic over the thresholds 0, 100, 300, 600 (four levels): the
// preview line of a choice, the automatic choice that stops at one level gained, its
// colour cap, and the account level a target level waits for.

#include "items/horseview/SoulFeedRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse {
namespace {

namespace Feed = SoulFeedRules;
// Runs the feeding rules on one shared threshold list, so the totals of the tests can be compared
// with each other. A soul's experience plus the amount added gives a total, and the total gives
// the preview line, the bar positions and the level at which the automatic choice stops. The tests
// mostly start from 50 experience at level 1, where 50 more reaches level 2. The colour cap and
// the account level check are separate look-ups in paired lists.
const std::vector<std::int32_t> kExps{0, 100, 300, 600};
// Has to equal the number of thresholds above, since a soul at this level counts as being at the
// top.
constexpr int kLevels = 4;

TEST(SoulFeedRulesTest, ThePreviewLineFollowsTheTotalAcrossTheThresholds) {
    struct Case {
        std::int64_t added;
        std::optional<Feed::LevelSpan> line;
    } const cases[] = {
        {0, Feed::LevelSpan{50, 100}},    // level 1 with 50: within level 1
        {100, Feed::LevelSpan{50, 200}},  // 150: within level 2
        {250, Feed::LevelSpan{200, 200}}, // 300 lands on level 3's threshold: level 2's span, full
        {550, std::nullopt},              // 600: the last threshold, the top-level text
    };
    for (const Case& c : cases) {
        // A total that lands exactly on a middle threshold shows the level before it as full: 50 +
        // 250 = 300 gives 200 of 200. On the last threshold there is no next span, so no line
        // comes back.
        const auto line = Feed::PreviewLine(kExps, 50, 1, c.added);
        ASSERT_EQ(line.has_value(), c.line.has_value()) << c.added;
        if (!line) continue;
        EXPECT_EQ(line->within, c.line->within) << c.added;
        EXPECT_EQ(line->span, c.line->span) << c.added;
    }
    // NextLevel counts the thresholds reached, and meeting one is enough: 600 meets all four. A
    // total below the first threshold gives 0.
    EXPECT_EQ(Feed::NextLevel(kExps, 600), 4);
    EXPECT_EQ(Feed::NextLevel(kExps, -1), 0);
}

TEST(SoulFeedRulesTest, TheBarsShowTheLevelAndTheFractionOfItsSpan) {
    struct Case {
        std::int64_t experience, added;
        float present, preview;
    } const cases[] = {
        {50, 0, 1.5f, 1.5f},    // level 1 with 50 of 100
        {50, 100, 1.5f, 2.25f}, // 150: 50 of level 2's 200
        {50, 550, 1.5f, 4.f},   // the last threshold: no fraction
        {150, 450, 2.25f, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience + c.added);
        // The whole part is the level and the rest is the share of its span: 150 is 50 of level
        // 2's 200, so 2.25. At the last threshold there is no span to divide by, and the bar stays
        // at 4.
        const Feed::BarPositions bars = Feed::Bars(kExps, c.experience, c.added);
        EXPECT_FLOAT_EQ(bars.present, c.present);
        EXPECT_FLOAT_EQ(bars.preview, c.preview);
    }
    // A preview on the present layer's whole value sits just below it.
    const Feed::BarPositions whole = Feed::Bars(std::vector<std::int32_t>{0, 100}, 100, 0);
    EXPECT_FLOAT_EQ(whole.present, 2.f);
    // The shift concerns whole values: with 50 experience and nothing added, the first case above
    // has both layers at the same 1.5.
    EXPECT_LT(whole.preview, 2.f);
}

TEST(SoulFeedRulesTest, TheAutomaticChoiceTakesItemsUntilOneLevelIsGainedAndNeverOvershoots) {
    const std::vector<Feed::Candidate> grid{
        {.experience = 400, .colour = 2}, {.experience = 60, .colour = 2}, {.experience = 30, .colour = 2}};
    // The walk skips 400, because 450 would be level 3, then takes 60 for a total of 110 and stops
    // at level 2. The 30 would still fit, but one level is already gained. The result holds
    // indices into the grid, not experience.
    const Feed::AutoChoice choice = Feed::AutoSelect(grid, kExps, 50, 0, 1, kLevels, 0, 5);
    EXPECT_EQ(choice.taken, std::vector<std::size_t>{1}) << "400 would reach level 3; 60 gives level 2";
    EXPECT_EQ(choice.remembered, 0u);
    EXPECT_FALSE(choice.refusal);
    EXPECT_EQ(choice.levelNow, 2);

    const std::vector<Feed::Candidate> big{{.experience = 400, .colour = 2},
                                           {.experience = 500, .colour = 2}};
    // Both items jump past level 2, to 450 and 550, so nothing is taken and the index of the first
    // is remembered.
    const Feed::AutoChoice overshoot = Feed::AutoSelect(big, kExps, 50, 0, 1, kLevels, 0, 5);
    EXPECT_TRUE(overshoot.taken.empty());
    EXPECT_EQ(overshoot.remembered, 0u) << "the first overshooting item is taken alone, by hand";
}

TEST(SoulFeedRulesTest, TheColourCapSkipsSoulsButNotExperienceSouls) {
    const std::vector<Feed::Candidate> grid{{.experience = 60, .colour = 4},
                                            {.experience = 60, .colour = 6, .experienceSoul = true}};
    // With the cap at 3 the colour 4 soul is passed over, while the experience soul is taken
    // despite its colour 6.
    EXPECT_EQ(Feed::AutoSelect(grid, kExps, 50, 0, 1, kLevels, 0, 3).taken, std::vector<std::size_t>{1});
    const std::vector<std::int32_t> levels{10, 30, 60}, colours{2, 3, 4};
    // The last level not above 45 is 30, and its partner in the colour list is 3. The final
    // argument is the present cap, returned when no level is reached.
    EXPECT_EQ(Feed::AutoColour(levels, colours, 45, 0), 3);
    EXPECT_EQ(Feed::AutoColour(levels, colours, 5, 0), 0) << "below the first level the cap stays";
}

TEST(SoulFeedRulesTest, TheAutomaticChoiceRefusesAtTheTopAndWhenTheChoiceAlreadyGivesALevel) {
    const std::vector<Feed::Candidate> grid{{.experience = 10, .colour = 1}};
    EXPECT_EQ(Feed::AutoSelect(grid, kExps, 650, 0, 4, kLevels, 0, 5).refusal, Feed::kTopLevelMessage);
    // The 60 already chosen brings the total to 110, which is level 2, so adding more is refused
    // before any candidate is looked at.
    const Feed::AutoChoice levelled = Feed::AutoSelect(grid, kExps, 50, 60, 1, kLevels, 0, 5);
    EXPECT_EQ(levelled.refusal, Feed::kAlreadyLevelsMessage);
    EXPECT_EQ(levelled.levelNow, 2) << "the level the present choice reaches is kept";
    EXPECT_FALSE(Feed::AutoSelect(grid, kExps, 650, 0, 4, kLevels, 0, 5).levelNow);
    // The item's 10 experience would fit; it is the cap of 0 that shuts out its colour 1.
    EXPECT_EQ(Feed::AutoSelect(grid, kExps, 50, 0, 1, kLevels, 0, 0).refusal, Feed::kNothingFitsMessage);
}

TEST(SoulFeedRulesTest, ATargetLevelWaitsForItsAccountLevelOnlyUnderTheConfinementFlag) {
    // The lists are read in pairs: target level 5 and above needs account level 50, and 8 and
    // above needs 60. At account level 50 the first pair is met, so target 7 waits for nothing
    // while target 8 waits for 60.
    const std::vector<std::int32_t> levelseq{50, 60}, paramseq{5, 8};
    EXPECT_EQ(Feed::ConfineLevel(4, levelseq, paramseq, 45, 5), 50);
    EXPECT_EQ(Feed::ConfineLevel(4, levelseq, paramseq, 45, 4), 0);
    EXPECT_EQ(Feed::ConfineLevel(4, levelseq, paramseq, 50, 7), 0) << "the first entry passed";
    EXPECT_EQ(Feed::ConfineLevel(4, levelseq, paramseq, 50, 8), 60);
    EXPECT_EQ(Feed::ConfineLevel(3, levelseq, paramseq, 45, 8), 0) << "bit 2 clear";
    EXPECT_EQ(Feed::ConfineLevel(4, {}, {}, 45, 8), 0);
}

} // namespace
} // namespace Vek::Module::Horse
