// The rules the siege windows show: the plot layout and guard marks, the collect marker,
// the production speed, the rob verdicts, the report lines and the invitation time.

#include "pvp/siege/view/SiegeBuildItem.h"
#include "pvp/siege/view/SiegeInvitePanelView.h"
#include "pvp/siege/view/SiegeMyCityInfo.h"
#include "pvp/siege/view/SiegePanelView.h"
#include "pvp/siege/view/SiegePlayTipPanelView.h"
#include "pvp/siege/view/SiegeReplayPanelView.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Vek::Module::NationWar {
namespace {

// Checks the display rules of the siege views by calling their static functions directly, without
// building a window. Held makes the plots for these calls; a player id of 0 leaves the name empty
// and stands for a free plot, even when a faction is set. Position 0 is the palace, whose holder
// and faction decide the guard marks and part of the rob verdicts. The remaining tests feed plain
// numbers or one hand-made report and compare the resulting text ids, colours and positions.
SiegePlot Held(std::uint32_t pos, std::uint32_t faction, std::uint32_t id) {
    auto plot = std::make_shared<SiegePlayerVO>();
    plot->pos = pos;
    plot->faction_id = faction;
    plot->player_id = id;
    plot->player_name = id ? "S1%P" + std::to_string(id) : "";
    return plot;
}

TEST(SiegeViewRulesTest, TheLayoutShowsTheFirstTenPlotsByPositionAndClampsToTheTable) {
    std::vector<SiegePlot> plots;
    // Pushes positions 11 down to 0, so the layout has to sort before it cuts to ten; the ids run
    // from 12 to 1 and none is free.
    for (std::uint32_t pos = 12; pos-- > 0;) plots.push_back(Held(pos, 0, pos + 1));
    const auto normal = SiegePanelView::Layout(plots, false);
    ASSERT_EQ(normal.size(), 10u);
    EXPECT_EQ(normal[0].plot->pos, 0u);
    EXPECT_EQ(normal[9].plot->pos, 9u);
    EXPECT_EQ(normal[0].at, (SiegePanelView::Position{-4, 32})) << "the palace stands apart";
    EXPECT_EQ(normal[3].at, SiegePanelView::posArr2[3]);
    // Row 7 is the last of the normal table, so position 9 is clamped to it, while the red table
    // has a row 9 of its own.
    EXPECT_EQ(normal[9].at, SiegePanelView::posArr2[7]) << "past the normal table: its last row";
    const auto red = SiegePanelView::Layout(plots, true);
    EXPECT_EQ(red[9].at, SiegePanelView::posArr1[9]);
    EXPECT_EQ(red[0].at, (SiegePanelView::Position{2, 32}));
}

TEST(SiegeViewRulesTest, GuardMarksOnlyForHoldersOfThePalaceHoldersFaction) {
    // Palace faction is 1. Position 2 belongs to another faction and position 3 has no holder,
    // which leaves 1 and 4; the palace itself gets no mark.
    const std::vector<SiegePlot> plots{Held(0, 1, 10), Held(1, 1, 11), Held(2, 2, 12), Held(3, 1, 0),
                                       Held(4, 1, 14)};
    EXPECT_EQ(SiegePanelView::GuardedPositions(plots), (std::vector<std::uint32_t>{1, 4}));
    // The palace record still carries faction 1 but has no holder, so nobody's faction is
    // protected.
    const std::vector<SiegePlot> freePalace{Held(0, 1, 0), Held(1, 1, 11)};
    EXPECT_TRUE(SiegePanelView::GuardedPositions(freePalace).empty());
    EXPECT_TRUE(SiegePanelView::GuardedPositions({Held(1, 1, 11)}).empty()) << "no palace record";
}

TEST(SiegeViewRulesTest, TheCollectMarkerRunsAlongTheBarAndNeedsAHoldingTime) {
    // The bar runs from -56 to 56, 112 units. One hour of eight is an eighth of it, 14 units, and
    // -56 + 14 = -42.
    EXPECT_EQ(SiegeBuildItem::CollectMarkerX(3600, 8), -42);
    EXPECT_EQ(SiegeBuildItem::CollectMarkerX(0, 8), -56);
    EXPECT_EQ(SiegeBuildItem::CollectMarkerX(8 * 3600, 8), 56);
    EXPECT_FALSE(SiegeBuildItem::CollectMarkerX(3600, 0)) << "no division by a zero holding time";
}

TEST(SiegeViewRulesTest, TheProductionSpeedAddsTheBonusAndTheVipShare) {
    // The first argument is a percentage and the second a fraction, both added to one before the
    // base is multiplied: 100 * (1 + 0.20 + 0.50) = 170.
    EXPECT_EQ(SiegeMyCityInfo::LevySpeed(20.f, 0.5f, 100), 170);
    EXPECT_EQ(SiegeMyCityInfo::LevySpeed(0.f, 0.f, 100), 100);
    // 150 * (1 + 0.10 + 0.01) = 166.5, and the fraction is dropped, not rounded.
    EXPECT_EQ(SiegeMyCityInfo::LevySpeed(10.f, 0.01f, 150), 166) << "truncated";
}

TEST(SiegeViewRulesTest, TheRobVerdicts) {
    using V = SiegePlayTipPanelView;
    // The table below keeps raw pointers to these two plots, so they have to live as long as the
    // loop.
    const SiegePlot palace = Held(0, 2, 30);
    const SiegePlot freePalace = Held(0, 2, 0);
    // The guard rule needs a guarded city, a plot other than the palace, a held palace and a
    // target of the palace's faction. The second row shows that it comes before the same-faction
    // rule. If one condition fails, a target of another faction can be challenged; desc 0 means no
    // reason is shown.
    const struct {
        std::uint32_t pos;
        bool guarded;
        const SiegePlayerVO* palace;
        std::uint32_t target, own;
        std::string name;
        int self, desc;
        bool challenge;
    } cases[] = {
        // A guarded house, whatever the player's own faction.
        {3, true, palace.get(), 2, 0, "Other", V::kSameSideText, V::kGuardedText, false},
        {3, true, palace.get(), 2, 2, "Other", V::kSameSideText, V::kGuardedText, false},
        {3, true, palace.get(), 1, 0, "Other", V::kEnemyText, 0, true},
        {0, true, palace.get(), 2, 0, "Other", V::kEnemyText, 0, true},
        {3, false, palace.get(), 2, 0, "Other", V::kEnemyText, 0, true},
        {3, true, freePalace.get(), 2, 0, "Other", V::kEnemyText, 0, true},
        {3, true, nullptr, 0, 0, "Friend", V::kSameSideText, V::kSameFactionText, false},
        {3, true, nullptr, 0, 0, "Me", V::kSameSideText, 0, false},
    };
    for (const auto& c : cases) {
        // The call takes the target's name before the own faction, unlike the order of the table's
        // columns.
        const V::Verdict verdict = V::RobVerdict(c.pos, c.guarded, c.palace, c.target, c.name, c.own, "Me");
        EXPECT_EQ(verdict.isSelfDesc, c.self) << c.pos << "/" << c.target << "/" << c.name;
        EXPECT_EQ(verdict.desc, c.desc) << c.pos << "/" << c.target << "/" << c.name;
        EXPECT_EQ(verdict.challenge, c.challenge) << c.pos << "/" << c.target << "/" << c.name;
    }
    // The cost is inclusive: having exactly 5 is enough for 5.
    EXPECT_TRUE(V::CanAfford(5, 5));
    EXPECT_FALSE(V::CanAfford(4, 5));
}

TEST(SiegeViewRulesTest, AReportShowsItsLootMultipliedOrItsOutcome) {
    Battle::CommonReplayVO report;
    report.side = 0;
    report.player = std::make_shared<CommonUI::CommonPlayer>();
    // Item id in the upper 32 bits, amount in the lower 32; with the multiplier 2 the 500 is shown
    // as 1000.
    report.player->params3 = std::uint64_t{20002} << 32 | 500u;
    const auto robbing = SiegeReplayCell::DescribeOf(report, 2);
    EXPECT_EQ(robbing.text, 73);
    EXPECT_EQ(robbing.amount, 1000);
    EXPECT_EQ(robbing.itemId, 20002u);
    EXPECT_EQ(robbing.colour, 2);
    // Side 1 is the other side of a robbery. With loot the texts are 73 for side 0 and 76 for side
    // 1; without loot they are 74 and 75.
    report.side = 1;
    EXPECT_EQ(SiegeReplayCell::DescribeOf(report, 1).text, 76);
    EXPECT_EQ(SiegeReplayCell::DescribeOf(report, 1).colour, 4);
    report.player->params3 = 0;
    EXPECT_EQ(SiegeReplayCell::DescribeOf(report, 1).text, 75);
    EXPECT_EQ(SiegeReplayCell::DescribeOf(report, 1).colour, 5);
    report.side = 0;
    EXPECT_EQ(SiegeReplayCell::DescribeOf(report, 1).text, 74);
}

TEST(SiegeViewRulesTest, TheInvitationTimeIsTheLocalTimeOfDayAndNothingPastTheCalendar) {
    // The device's time zone, fixed for the test.
    setenv("TZ", "UTC", 1);
    // Makes the C library read the changed TZ; without it local times could still use the earlier
    // zone.
    tzset();
    EXPECT_EQ(SiegeInviteCell::getTime(0), "00:00");
    // The base is a whole number of days, 20454 * 86400, so only the added 13:07:59 counts, and
    // the seconds are cut off.
    EXPECT_EQ(SiegeInviteCell::getTime(1'767'225'600 + 13 * 3600 + 7 * 60 + 59), "13:07");
    // Two to the 43rd seconds is roughly 279,000 years; the result is empty text and not a made-up
    // time.
    EXPECT_EQ(SiegeInviteCell::getTime(std::uint64_t{1} << 43), "");
}

} // namespace
} // namespace Vek::Module::NationWar
