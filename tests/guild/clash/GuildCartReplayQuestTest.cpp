// The clash's replay and quest windows as their shipped templates build them: the two
// tabs of replays with their outcomes and ages, the replay request and red point on
// opening; the open quests' rows, their claim buttons, and the rows sliding out and up
// after a claim or jumping after a claim-all.

#include "GuildPldTestKit.h"
#include "engine/ui/UIWidget.h"
#include "guild/clash/view/GuildCartReplay.h"
#include "guild/clash/view/GuildPldQuestView.h"
#include "proto/C_GuildClash_Quest_0x4EA.h"
#include "proto/C_GuildClash_Reports_0x4E8.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildPlunder::Testing {
namespace {

// Opens the replay and quest windows over the service's cart model and reads the built rows back.
// Replay rows come from records the test writes into the model; quest rows are the configured
// quests less those marked as claimed. A claim arrives as a dispatched signal with quest ids, and
// the rows then move, over time for one id and at once for several. Tests prepare the model before
// opening a window and call Written() before they look at the requests.
class GuildCartReplayQuestTest : public GuildPldViewFixture {
protected:
    static GuildPldCartReplayVO Replay(int side, int won, int minutes) {
        GuildPldCartReplayVO replay;
        // The id is built from side and outcome, so the four combinations give four different
        // players: 700, 701, 710 and 711.
        replay.player =
            CommonUI::CommonPlayer::ParsePlayerInfo(Player(700 + side * 10 + won), nullptr, false);
        replay.side = side;
        replay.isWin = won;
        replay.minutes = minutes;
        replay.cartQulity = 0;
        replay.isMainGeneral = 1;
        return replay;
    }
    // Heights are in the order of items, which still includes rows that have slid out, so index k
    // means the same quest before and after a claim.
    std::vector<float> RowHeights(const GuildPldQuestView& quests) const {
        std::vector<float> ys;
        for (const GuildPldQuestItem* row : quests.items)
            ys.push_back(row->GetGameObject()->LocalPosition().y);
        return ys;
    }
    GuildPldQuestView* Quests() {
        auto* quests = Window<GuildPldQuestView>("GuildPldQuest");
        // One frame of a sixtieth of a second passes after opening, before a test reads the rows.
        Seconds(1.0 / 60.0);
        return quests;
    }
};

TEST_F(GuildCartReplayQuestTest, TabZeroListsRobberiesSufferedAndEachRowShowsItsOutcome) {
    auto& lists = service.cartModel().CartReportVOs;
    // List 1 belongs to tab 0 and list 0 to tab 1: the window opens with side 1, and the case
    // table expects the ages 1500 and 59 under tab 0.
    lists[1] = {Replay(1, 1, 1500), Replay(1, 0, 59)};
    lists[0] = {Replay(0, 0, 5), Replay(0, 1, 60)};
    // The stored id is wider than 32 bits. The request carries its low half, 7.
    service.cartModel().lastReportId = 0x100000007ull;
    service.cartModel().isHaveMole = true;
    int redPoints = 0;
    Engine::Subscription counted(&GuildPldSignal::ReportRedPoint,
                                 GuildPldSignal::ReportRedPoint.AddListener([&redPoints] { ++redPoints; }));
    auto* window = Window<GuildCartReplay>("GuildPldReplay");
    Seconds(1.0 / 60.0);
    Written();
    const auto asked = Requests<PB::C_GuildClash_Reports_0x4E8>(0x4E8);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].lastReplay, 7u);
    EXPECT_FALSE(service.cartModel().isHaveMole);
    EXPECT_EQ(redPoints, 1);
    EXPECT_EQ(window->side, 1);
    // The cells are read anew on each call, because switching tabs changes which replays the list
    // shows.
    const auto rows = [window] { return window->replayList()->cells; };
    ASSERT_EQ(rows().size(), 2u);
    // Kept off: the outcome replaces the figure; lost: what the robbery took.
    struct Case {
        int tab;
        std::size_t row;
        bool notLost, figure;
        int minutes;
    } const cases[] = {
        {0, 0, true, false, 1500}, {0, 1, false, true, 59}, {1, 0, true, false, 5}, {1, 1, false, true, 60}};
    for (const Case& c : cases) {
        window->OnToggleHandler(c.tab);
        Engine::GameObject* row = rows()[c.row]->GetGameObject();
        EXPECT_EQ(Shown(row, "NotLost"), c.notLost) << c.tab << c.row;
        EXPECT_EQ(Shown(row, "sourceConst"), !c.notLost) << c.tab << c.row;
        // The win flag follows isWin alone, while NotLost depends on the side as well: on side 1 a
        // win means nothing was lost, on side 0 a defeat does. Row 0 of tab 1 thus shows NotLost
        // without the win flag.
        EXPECT_EQ(Shown(row, "flagWin"), rows()[c.row]->source().isWin == 1);
        // The resource icon stands only beside a figure.
        EXPECT_EQ(Shown(row, "sourseIcon"), c.figure) << c.tab << c.row;
        EXPECT_EQ(SpriteAtlas(row, "faction_sp"), "NationWarCountryAtlas") << c.tab << c.row;
        if (c.figure) {
            EXPECT_EQ(LabelText(row, "sourceValue"), Text(87) + "50");
        }
        EXPECT_EQ(LabelText(row, "timeLabel"), Utils::StringUtils::MinutesToString1(c.minutes));
    }
    counted.Remove();
}

// Claimed quests get no row. Entry k of GetList stands for quest k + 1, so entries 0 and 2 take
// out quests 1 and 3; eight of ten remain and the list starts with 2, 4, 5.
TEST_F(GuildCartReplayQuestTest, OpenQuestsStackDownFromTheTopAndShowTheirClaimOnceReached) {
    service.cartModel().GetList[0] = 1;
    service.cartModel().GetList[2] = 1;
    service.cartModel().totalRobSource = 400;
    GuildPldQuestView* quests = Quests();
    ASSERT_EQ(quests->items.size(), 8u);
    EXPECT_EQ(quests->items.front()->config->id(), 2);
    EXPECT_FLOAT_EQ(RowHeights(*quests).front(), 204.f);
    // Rows are 122 apart with no gap for claimed quests: 204 - 7 * 122 = -650.
    EXPECT_FLOAT_EQ(RowHeights(*quests).back(), -650.f);
    // Quest 2's second reward stands on the first reward's line, inside its own row.
    Engine::GameObject* second = quests->items.front()->GetGameObject();
    const Engine::GameObject* extra = second->FindChild("item1");
    ASSERT_NE(extra, nullptr);
    EXPECT_FLOAT_EQ(extra->LocalPosition().y, second->FindChild("item")->LocalPosition().y);
    const Engine::GameObject* back = second->FindChild("background");
    const auto* frame = back->GetComponent<Engine::UIWidget>();
    // The reward's centre must lie within half the background's height of the background's centre,
    // or it would stand over a neighbouring row.
    EXPECT_LT(std::abs(extra->LocalPosition().y - back->LocalPosition().y), frame->height() / 2.f);
    // The row's picture is drawn over the row's background, at the picture's place.
    const auto* picture = second->GetComponentAt<CommonUI::UIImage>("image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->LoadAssetName(), quests->items.front()->config->Icon());
    EXPECT_GT(picture->depth(), frame->depth());
    EXPECT_EQ(second->GetComponentAt<Engine::UISprite>("image"), nullptr);
    // Quest 4 needs 400: reached exactly; quest 5 not.
    EXPECT_TRUE(Shown(quests->items[1]->GetGameObject(), "getRewardButton"));
    EXPECT_FALSE(Shown(quests->items[2]->GetGameObject(), "getRewardButton"));
    EXPECT_EQ(LabelText(quests->items[1]->GetGameObject(), "textName"), "quest4(400/400)");
    // A claim below the target is stopped on the client: message 109 and no request. Only the next
    // click, on the reached quest 4, may send one.
    quests->items[2]->OnClickGetBtn();
    Written();
    EXPECT_EQ(messages, std::vector<int>{109});
    EXPECT_EQ(SentCount(0x4EA), 0u);
    quests->items[1]->OnClickGetBtn();
    Written();
    ASSERT_EQ((Requests<PB::C_GuildClash_Quest_0x4EA>(0x4EA)).size(), 1u);
    EXPECT_EQ((Requests<PB::C_GuildClash_Quest_0x4EA>(0x4EA))[0].id, 4u);
}

TEST_F(GuildCartReplayQuestTest, OneClaimSlidesOutAndTheRowsBelowFollowAQuarterSecondLater) {
    GuildPldQuestView* quests = Quests();
    ASSERT_EQ(quests->items.size(), 10u);
    // Nothing is claimed yet, so quest 4 is at index 3.
    GuildPldSignal::GetRewardSignal.Dispatch({4});
    // At 0.2 seconds the claimed row is on its way out while the rows below still stand, as their
    // wait of a quarter second is not over.
    Seconds(0.2);
    Engine::GameObject* claimed = quests->items[3]->GetGameObject();
    EXPECT_LT(claimed->LocalPosition().x, -299.f);
    EXPECT_FLOAT_EQ(quests->items[4]->GetGameObject()->LocalPosition().y, 204.f - 4 * 122.f);
    EXPECT_FLOAT_EQ(quests->items[2]->GetGameObject()->LocalPosition().y, 204.f - 2 * 122.f);
    // After 0.7 seconds both movements are done. The claimed row keeps its height, and index 9
    // stands where index 8 was.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(claimed->LocalPosition().x, -1200.f);
    EXPECT_FLOAT_EQ(claimed->LocalPosition().y, 204.f - 3 * 122.f);
    EXPECT_FLOAT_EQ(quests->items[4]->GetGameObject()->LocalPosition().y, 204.f - 3 * 122.f);
    EXPECT_FLOAT_EQ(quests->items[9]->GetGameObject()->LocalPosition().y, 204.f - 8 * 122.f);
}

TEST_F(GuildCartReplayQuestTest, AClaimAllJumpsTheRowsBelowEachClaimedQuestUpOnce) {
    GuildPldQuestView* quests = Quests();
    // No time passes between the signal and the reading, so the rows must already be in place.
    // Each rises by the number of claimed quests above it: index 3 by one, index 5 by two, index 0
    // not at all.
    GuildPldSignal::GetRewardSignal.Dispatch({2, 5});
    const std::vector<float> ys = RowHeights(*quests);
    EXPECT_FLOAT_EQ(ys[0], 204.f);
    EXPECT_FLOAT_EQ(ys[2], 204.f - 1 * 122.f);
    EXPECT_FLOAT_EQ(ys[3], 204.f - 2 * 122.f);
    EXPECT_FLOAT_EQ(ys[5], 204.f - 3 * 122.f);
    EXPECT_FLOAT_EQ(quests->items[1]->GetGameObject()->LocalPosition().x, -1200.f);
    EXPECT_FLOAT_EQ(quests->items[4]->GetGameObject()->LocalPosition().x, -1200.f);
    // A claim for everything goes out with id 0, while single claims carry the quest's own id.
    quests->GetAllReward();
    Written();
    EXPECT_EQ((Requests<PB::C_GuildClash_Quest_0x4EA>(0x4EA))[0].id, 0u);
}

} // namespace
} // namespace Vek::Module::GuildPlunder::Testing
