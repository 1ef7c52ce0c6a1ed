// The construction panel: the level and progress of a camp, the daily and money checks
// before the request, the press gap, and the once-reward a booked construction shows.

#include "GWViewTestKit.h"
#include "engine/ui/UIProgressBar.h"
#include "guild/war/view/GWBuildView.h"
#include "proto/C_Guild_Build_0x4A0.h"
#include "proto/S_Guild_Build_0x4A0.h"
#include "widgets/effects/TweenerEx.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

class GWBuildViewTest : public GWViewFixture {
protected:
    void SetUp() override {
        // The constants are pushed before the base SetUp runs, so that they are already there when
        // it sets up the tables.
        constants.push_back(Const(206, {1, 2000, 2, 100}));
        // Item and amount pairs, one for each row: the first row's once-reward is one of item 501,
        // the second row's two of item 502.
        constants.push_back(Const(504, {501, 1, 502, 2}, {"A forge chest"}));
        constants.push_back(Const(485, {1, 2000, 2, 100}));
        // The experience a construction adds, by row; the second value is the "+30" the window
        // shows for the senior one.
        constants.push_back(Const(486, {10, 30}));
        GWViewFixture::SetUp();
        JoinGuild(4, 0);
        guild.buildable = true;
        user->Account.silver = 5000;
        user->Account.gold = 500;
        service.writeInitData();
        views.showItemPairs = [this](std::vector<std::pair<int, int>> items) {
            shownRewards.push_back(items);
        };
        guild.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        // This port links the guild model to the windows: a booked construction reaches the panel
        // as a build signal with the camp's build id and the type.
        guild.ports.gwBuild = [](int id, int type) { GWSignal::buildSignal.Dispatch(id, type); };
        build = Window<GWBuildView>("GuildWarBuild");
    }
    // The map's key is the camp id, 5, while packets name the same camp as build 0.
    std::shared_ptr<GWCampVO> Forge() { return service.Model().redCampDic.at(5); }

    GWBuildView* build = nullptr;
    std::vector<std::vector<std::pair<int, int>>> shownRewards;
};

// The level picks the step and the experience is divided by it: level 2 with 5 experience takes
// the third step, 30, which gives 5/30. A camp is full at the last named level even if a step is
// left, and also when its step is missing or zero, so nothing is divided by zero. A name count of
// 0 sets no top level.
TEST_F(GWBuildViewTest, LevelAndProgressByLevelExperienceAndSteps) {
    struct Case {
        int level, exp;
        std::size_t names;
        std::vector<int> steps;
        bool full;
        float value;
    } const cases[] = {
        {0, 5, 0, {10, 20, 30}, false, 0.5f},
        {2, 5, 3, {10, 20, 30}, false, 5.f / 30.f},
        {3, 0, 3, {10, 20, 30, 40}, true, 1.f}, // the last named level
        {2, 0, 5, {10, 20}, true, 1.f},         // beyond the steps
        {1, 5, 3, {10, 0, 30}, true, 1.f},      // a zero step
        {0, 5, 3, {}, true, 1.f},               // no steps at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.exp);
        const GWBuildProgress progress = GWBuildProgress::Of(c.level, c.exp, c.names, c.steps);
        EXPECT_EQ(progress.full, c.full);
        EXPECT_FLOAT_EQ(progress.value, c.value);
    }
}

TEST_F(GWBuildViewTest, TheWindowShowsTheCampsLevelAndItsRows) {
    ASSERT_TRUE(build);
    auto forge = Forge();
    forge->buildLevel = 0;
    forge->exp = 50;
    build->setData(forge);
    const auto* self = build->GetGameObject();
    EXPECT_EQ(LabelText(self, "progressLabel"), "50/100");
    EXPECT_EQ(LabelText(self, "remarkLabel"), "(" + Utils::Localized::Instance().Replace("guild0") + ")");
    EXPECT_FLOAT_EQ(build->progressValue(), 0.5f);
    EXPECT_EQ(LabelText(self, "items/Item1/priceLabel"), "100");
    EXPECT_EQ(LabelText(self, "items/Item1/plusExpLabel"), "+30");
    EXPECT_EQ(LabelText(self, "items/Item1/rewardOnceValueLabel"), "+2");
    EXPECT_TRUE(Shown(self, "items/Item0/btn"));
    // Level 3 of three named levels is the top.
    forge->buildLevel = 3;
    // The window holds the same camp object, so it sees the new level once it is told to refresh.
    // The 50 experience is still there, but at the top level the bar is full regardless.
    build->updateLevel(5);
    EXPECT_EQ(LabelText(self, "progressLabel"), Text(GWBuildView::kTopText));
    EXPECT_EQ(LabelText(self, "remarkLabel"), "(three)");
    EXPECT_FLOAT_EQ(build->progressValue(), 1.f);
}

TEST_F(GWBuildViewTest, ABuiltMemberSeesTheDoneMarksAndIsRefusedWithoutARequest) {
    ASSERT_TRUE(build);
    // Bit 1 of the status means the member has built today. It is checked before the money, so
    // this refusal comes first whatever the member owns.
    user->Account.guildStatus = 1u << 1;
    build->setData(Forge());
    EXPECT_FALSE(Shown(build->GetGameObject(), "items/Item0/btn"));
    EXPECT_TRUE(Shown(build->GetGameObject(), "items/Item0/builded"));
    build->onCommonClick();
    EXPECT_EQ(messages, std::vector<int>{GWBuildView::kBuiltMessage});
    EXPECT_TRUE(Requests<PB::C_Guild_Build_0x4A0>(0x4A0).empty());
    // Money is checked next: gold for the senior construction.
    user->Account.guildStatus = 0;
    user->Account.gold = 50;
    messages.clear();
    // Lets the gap between presses run out; otherwise the senior press would be dropped as too
    // early and give no message. The 50 gold is then below the price of 100.
    Seconds(1.0);
    build->onSeniorClick();
    EXPECT_EQ(messages, std::vector<int>{GWBuildView::kNoGoldMessage});
}

TEST_F(GWBuildViewTest, PressesHalfASecondApartSendOneRequest) {
    ASSERT_TRUE(build);
    build->setData(Forge());
    // A second passes before the first press too, so that only the half second between the two
    // presses decides the result.
    Seconds(1.0);
    build->onCommonClick();
    Seconds(0.5);
    build->onCommonClick();
    const auto sent = Requests<PB::C_Guild_Build_0x4A0>(0x4A0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 1u);
    EXPECT_EQ(sent[0].id, 0u) << "camp 5 is build 0";
}

// Types 3 and 4 are the doubled forms of 1 and 2 and belong to the same rows, so type 3 is row 0
// and type 4 is row 1. They add message 433, but the once-reward shown stays the row's plain one.
TEST_F(GWBuildViewTest, ABookedConstructionShowsItsRowsOnceRewardALittleLater) {
    ASSERT_TRUE(build);
    build->setData(Forge());
    struct Case {
        std::uint32_t type;
        int row;
        bool doubled;
    } const cases[] = {{1, 0, false}, {2, 1, false}, {3, 0, true}, {4, 1, true}};
    const std::vector<std::pair<int, int>> rewards[] = {{{501, 1}}, {{502, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        messages.clear();
        shownRewards.clear();
        PB::S_Guild_Build_0x4A0 reply;
        reply.result = 0;
        reply.type = c.type;
        reply.id = 0;
        guild.OnGuildBuild(reply);
        EXPECT_EQ(messages, c.doubled ? std::vector<int>{433} : std::vector<int>{});
        EXPECT_EQ(build->clickType(), c.row);
        // Checked at 1.3 and again at 1.5 seconds, so the reward must appear between the two.
        Seconds(1.3);
        EXPECT_TRUE(shownRewards.empty());
        Seconds(0.2);
        ASSERT_EQ(shownRewards.size(), 1u);
        EXPECT_EQ(shownRewards[0], rewards[c.row]);
    }
    // Another camp's construction leaves this window alone.
    PB::S_Guild_Build_0x4A0 other;
    other.type = 1;
    other.id = 2;
    shownRewards.clear();
    guild.OnGuildBuild(other);
    // Two seconds is well past the delay, so an empty list means that nothing was scheduled, not
    // that it is still to come.
    Seconds(2.0);
    EXPECT_TRUE(shownRewards.empty());
}

TEST_F(GWBuildViewTest, AnotherMembersConstructionRunsTheBarUpToTheNewProgress) {
    ASSERT_TRUE(build);
    auto forge = Forge();
    forge->buildLevel = 0;
    forge->exp = 20;
    build->setData(forge);
    auto* bar = build->GetGameObject()->GetComponentAt<Engine::UIProgressBar>("silder/bar");
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->value(), 0.2f);
    forge->exp = 70;
    forge->isUpdated = true;
    // The argument chooses how the bar follows: 1 runs it from the value on show, 0.2, to the new
    // one, 0.7, and 0 sets it at once. Its limit of 3 matches the three named levels.
    build->otherBuildSignal(1);
    const TweenEx::ProgressTweenerEx* tween = build->progressTween(0);
    ASSERT_TRUE(tween);
    EXPECT_FLOAT_EQ(tween->fromValue, 0.2f);
    EXPECT_FLOAT_EQ(tween->toValue, 0.7f);
    EXPECT_FLOAT_EQ(tween->limit, 3.f);
    Seconds(GWBuildView::kTweenSeconds / 2);
    EXPECT_GT(bar->value(), 0.2f);
    EXPECT_LT(bar->value(), 0.7f);
    // Together with the half before it this is one and a half times the tween's length, so the run
    // has ended. The camp's isUpdated mark must then be cleared, or the same change would count as
    // new again.
    Seconds(GWBuildView::kTweenSeconds);
    EXPECT_FLOAT_EQ(bar->value(), 0.7f);
    EXPECT_FALSE(forge->isUpdated);
    // Any other kind of change sets the bar at once.
    forge->exp = 90;
    forge->isUpdated = true;
    build->otherBuildSignal(0);
    EXPECT_FLOAT_EQ(bar->value(), 0.9f);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
