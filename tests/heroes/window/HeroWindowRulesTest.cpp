// The hero window's number rules: the legend tab, the avatar cycle, the order of the
// step-up refusals, the bond diagram's connector line, the skill list's places and
// the legend progress line.

#include "heroes/window/HeroWindowRules.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

// The flag tells whether the hero is the player's own; both it and a potential of at least 120 are
// needed, so 160 does not help another player's hero. Only the legend tab falls back to 0: tab 2
// stays open at potential 119.
TEST(HeroWindowRulesTest, OnlyOwnHeroesOfPotential120HaveTheLegendTabAndItFallsBackToTheStars) {
    EXPECT_FALSE(HasLegendTab(true, 119));
    EXPECT_TRUE(HasLegendTab(true, 120));
    EXPECT_FALSE(HasLegendTab(false, 160));
    EXPECT_EQ(TabAfterSelect(kLegendTab, true, 119), 0);
    EXPECT_EQ(TabAfterSelect(kLegendTab, true, 120), kLegendTab);
    EXPECT_EQ(TabAfterSelect(kLegendTab, false, 160), 0);
    EXPECT_EQ(TabAfterSelect(2, true, 119), 2);
}

TEST(HeroWindowRulesTest, OfThreeAvatarsOnlyTheOwnedSecondIsShownThenTakenOff) {
    const std::vector<int> avatars{1, 2, 3};
    // Avatar n is bit n - 1 of the mask, so bit 1 is avatar 2.
    const std::uint64_t owned = 1u << 1; // avatar 2
    // Positions count from 1, and 0 means that no avatar is worn. From 0 the press skips avatar 1,
    // which is not owned, and stops at 2. From 2 it skips avatar 3, runs off the end and returns
    // to 0, taking avatar 2 off. The third press starts the cycle again.
    AvatarPress press = NextAvatar(avatars, 0, owned);
    EXPECT_EQ(press.position, 2);
    EXPECT_EQ(press.takeOff, std::nullopt);
    EXPECT_EQ(press.putOn, 2);
    press = NextAvatar(avatars, press.position, owned);
    EXPECT_EQ(press.position, 0);
    EXPECT_EQ(press.takeOff, 2);
    EXPECT_EQ(press.putOn, std::nullopt);
    press = NextAvatar(avatars, press.position, owned);
    EXPECT_EQ(press.putOn, 2);
    // Bit 5 is avatar 6, which is not in the list, so owning it does not count.
    EXPECT_FALSE(OwnsAnyAvatar(avatars, 1u << 5));
    EXPECT_EQ(ActivatedAvatarPosition(avatars, 1u << 2), 3);
    EXPECT_EQ(ActivatedAvatarPosition(avatars, 0), 0);
}

TEST(HeroWindowRulesTest, TheStepUpRefusalsComeInOrderAndDarkDestinyZeroNeverBlocks) {
    const UpstepLimits limits{.userLevel = 50,
                              .potential = 160,
                              .stepLimit = 10,
                              .violeStepLimit = 3,
                              .carmotLimit = 2,
                              .darkLimit = 4,
                              .stepDes = "ten"};
    // Every value sits exactly at its limit, so the case with all met also shows that reaching a
    // limit is enough. Five heroes at the step are needed; four are refused below.
    const UpstepHolding fine{.accountLevel = 50,
                             .potential = 160,
                             .rosterAtStepLimit = 5,
                             .violetStage = 3,
                             .carmotLevel = 2,
                             .darkDestiny = 0};
    struct Case {
        const char* name;
        UpstepHolding holding;
        std::optional<UpstepRefusal> refusal;
    };
    // Each case starts from its own copy of fine, so a change in one does not reach the next.
    auto with = [fine](auto change) {
        UpstepHolding holding = fine;
        change(holding);
        return holding;
    };
    // Some cases break two limits to fix the order: potential 159 with violet stage 0 reports the
    // potential, and violet stage 2 with carmot level 0 reports the violet. Dark destiny is no
    // plain minimum: 0 passes, 4 is refused at a limit of 4, and 5 passes.
    const Case cases[] = {
        {"all met", fine, std::nullopt},
        {"every limit short: the level first",
         UpstepHolding{.accountLevel = 1,
                       .potential = 1,
                       .rosterAtStepLimit = 0,
                       .violetStage = 0,
                       .carmotLevel = 0,
                       .darkDestiny = 1},
         UpstepRefusal::AccountLevel},
        {"potential", with([](UpstepHolding& h) { h.potential = 159, h.violetStage = 0; }),
         UpstepRefusal::Potential},
        {"four heroes at the step", with([](UpstepHolding& h) { h.rosterAtStepLimit = 4; }),
         UpstepRefusal::RosterSteps},
        {"violet", with([](UpstepHolding& h) { h.violetStage = 2, h.carmotLevel = 0; }),
         UpstepRefusal::Violet},
        {"carmot", with([](UpstepHolding& h) { h.carmotLevel = 1; }), UpstepRefusal::Carmot},
        {"dark destiny at the limit", with([](UpstepHolding& h) { h.darkDestiny = 4; }), UpstepRefusal::Dark},
        {"dark destiny above the limit", with([](UpstepHolding& h) { h.darkDestiny = 5; }), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstUpstepRefusal(limits, c.holding), c.refusal) << c.name;
    // Without a step text the roster count is no reason.
    UpstepLimits noText = limits;
    noText.stepDes.clear();
    EXPECT_EQ(FirstUpstepRefusal(noText, with([](UpstepHolding& h) { h.rosterAtStepLimit = 0; })),
              std::nullopt);
}

// A single member may cover several points: member 3 of type 3 runs from 2 to 4, while member 1 of
// type 2 starts and ends at 1. With several members the line reaches from the first to the last,
// and with none there is no line.
TEST(HeroWindowRulesTest, TheConnectorLineRunsBetweenThePointsOfThePlacedMembers) {
    struct Case {
        int type;
        std::vector<int> active;
        std::optional<YokeLine> line;
    };
    const Case cases[] = {
        {3, {3}, YokeLine{2, 4}},    {2, {0, 2}, YokeLine{0, 3}}, {2, {1}, YokeLine{1, 1}},
        {1, {0, 1}, YokeLine{0, 2}}, {0, {0}, YokeLine{0, 0}},    {3, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto line = YokeLineSpan(c.type, c.active);
        // Stops on a mismatch, so past the next check both optionals hold a line and can be read.
        ASSERT_EQ(line.has_value(), c.line.has_value()) << c.type;
        if (!line) continue;
        EXPECT_EQ(line->start, c.line->start) << c.type;
        EXPECT_EQ(line->end, c.line->end) << c.type;
    }
}

TEST(HeroWindowRulesTest, FiveSkillsFillTwoColumnsAndTheLegendLineCountsItsSteps) {
    // Even places go left and odd ones right, and each pair lies 95 lower than the one before:
    // place 4 is in the third row, at 75 - 2 * 95 = -115.
    const float ys[] = {75, 75, -20, -20, -115};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(SkillCellPlace(i).y, ys[i]) << i;
        EXPECT_EQ(SkillCellPlace(i).x, i % 2 == 0 ? -199.f : 16.f) << i;
    }
    EXPECT_EQ(LegendProgressLine("step ", 3, 4, "."), "step 3/4.");
}

} // namespace
} // namespace Vek::Module::Hero::Testing
