// The strategy-card window as its shipped template builds it: the fan of at most seven
// cards, raising and lowering a card with its clips and depths, the large card's texts,
// and the close after a purchase.

#include "GWViewTestKit.h"
#include "guild/war/view/GWCardView.h"
#include "proto/C_GuildWar_CardBuy_0x868.h"
#include "proto/S_GuildWar_CardBuy_0x868.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

// Drives the card window the way a player would, by touching cells of the fan, and reads back
// depths, clips, label texts and the service's model. A test starts with Open, which fills the
// model's card list before the window is created, so the count passed in decides what the fan
// builds. The touch then selects a card in the model and fills the large card under "main", which
// the later checks read.
class GWCardViewTest : public GWViewFixture {
protected:
    // The card table holds nine rows; the guild holds `count` cards.
    GWCardView* Open(int count) {
        // Emptying the list first makes the ids run exactly from 1 to count.
        service.Model().cardList.clear();
        for (int id = 1; id <= count; ++id) {
            GWCardVO card;
            card.cardId = id;
            // These remainders feed the counters of the large card: with a guild limit of 5, four
            // left reads as "1/5", and with a personal limit of 2, one left reads as "1/2".
            card.lavePersonalNum = 1;
            card.laveGuildNum = 4;
            service.Model().cardList.push_back(card);
        }
        return Window<GWCardView>("GuildWarCard");
    }
};

TEST_F(GWCardViewTest, TheFanLaysOutAtMostSevenCards) {
    GWCardView* view = Open(9);
    ASSERT_TRUE(view);
    // Nine cards are offered but the fan stops at its slots, so the last cell holds card 7 and
    // cards 8 and 9 get none.
    ASSERT_EQ(view->list().size(), GWCardView::kFanSlots);
    const auto* last = view->list().back()->GetGameObject();
    EXPECT_EQ(last->LocalPosition().x, 399.f);
    EXPECT_FLOAT_EQ(last->LocalEulerAngles().z, -7.2f);
    EXPECT_EQ(view->list().back()->cardVO().cardId, 7);
}

TEST_F(GWCardViewTest, TouchingACardRaisesItAndTouchingItAgainLowersIt) {
    GWCardView* view = Open(7);
    ASSERT_TRUE(view);
    GWCardCell* third = view->list()[3];
    // At rest the depth grows by ten from slot to slot, 32 for slot 2 and 42 for slot 3. A raised
    // card has 92 whether it comes from slot 3 or slot 4, so that depth is fixed and not added to
    // the resting one.
    EXPECT_EQ(third->WidgetDepth(2), 42) << "slot 3 at rest";
    third->onClickCard();
    EXPECT_EQ(third->WidgetDepth(2), 92) << "raised";
    // Slots count from 0 and card ids from 1, so slot 3 selects card 4.
    EXPECT_EQ(service.Model().currentCardId, 4);
    EXPECT_TRUE(Shown(view->GetGameObject(), "main"));
    third->onClickCard();
    EXPECT_EQ(third->WidgetDepth(2), 42);
    EXPECT_EQ(service.Model().currentCardId, -1);
    EXPECT_EQ(view->playedClips(), (std::vector<std::string>{GWCardView::kShowClip, GWCardView::kHideClip}));
    // Touching one card and then another plays the show clip once.
    view->list()[2]->onClickCard();
    view->list()[4]->onClickCard();
    EXPECT_EQ(view->playedClips(), (std::vector<std::string>{GWCardView::kShowClip, GWCardView::kHideClip,
                                                             GWCardView::kShowClip}));
    // Moving to another card lowers the first one although no hide clip is played.
    EXPECT_EQ(view->list()[2]->WidgetDepth(2), 32);
    EXPECT_EQ(view->list()[4]->WidgetDepth(2), 92);
}

TEST_F(GWCardViewTest, TheLargeCardShowsItsLimitsAndButtonByCard) {
    GWCardView* view = Open(7);
    ASSERT_TRUE(view);
    const auto* main = view->GetGameObject()->FindChild("main");
    view->list()[2]->onClickCard(); // card 3: no guild limit, personal limit 2, one bought
    EXPECT_EQ(LabelText(main, "limitNum"), Text(GWMainCard::kNoLimitText));
    EXPECT_EQ(LabelText(main, "useNum"), Text(GWMainCard::kPersonalText) + "1/2");
    EXPECT_EQ(LabelText(main, "btn/btnLabel"), Text(GWMainCard::kBuyText));
    view->list()[5]->onClickCard(); // card 6
    EXPECT_EQ(LabelText(main, "limitNum"), "1/5");
    EXPECT_EQ(LabelText(main, "btn/btnLabel"), Text(GWMainCard::kBuyUseText));
    // Leaving card 6 for card 5 proves that the button text is set anew for the card shown.
    view->list()[4]->onClickCard(); // card 5
    EXPECT_EQ(LabelText(main, "btn/btnLabel"), Text(GWMainCard::kBuyText));
}

TEST_F(GWCardViewTest, SmallAndLargeCardsShowThePictureOfTheCardsBuff) {
    GWCardView* view = Open(7);
    ASSERT_TRUE(view);
    const auto picture = [](Engine::GameObject* card) {
        auto* image = card->GetComponentAt<CommonUI::UIImage>("image");
        return image ? image->LoadAssetName() : std::string("no picture");
    };
    GWCardCell* cell = view->list()[2];
    const std::string expected = "T_GW_Card13"; // card 3's buff
    EXPECT_EQ(picture(cell->GetGameObject()), expected);
    cell->onClickCard();
    EXPECT_EQ(picture(view->GetGameObject()->FindChild("main")), expected);
}

TEST_F(GWCardViewTest, APurchaseClosesTheWindowAMomentLater) {
    GWCardView* view = Open(7);
    ASSERT_TRUE(view);
    bool hidden = false;
    view->OnHide.Add([&hidden] { hidden = true; });
    // Slot 1 holds card 2, hence the id 2 expected in the request.
    view->list()[1]->onClickCard();
    view->GetGameObject()->FindChild("main")->GetComponent<GWMainCard>()->onUseClick();
    const auto sent = Requests<PB::C_GuildWar_CardBuy_0x868>(0x868);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 2u);
    PB::S_GuildWar_CardBuy_0x868 reply;
    reply.result = 0;
    reply.id = 2;
    service.onGuildWarCardBuy(reply);
    EXPECT_EQ(view->playedClips().back(), GWCardView::kBuyClip);
    // The two waits bracket the delay: still open 1.4 seconds after the reply, closed by 1.6.
    Seconds(1.4);
    EXPECT_FALSE(hidden);
    Seconds(0.2);
    EXPECT_TRUE(hidden);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
