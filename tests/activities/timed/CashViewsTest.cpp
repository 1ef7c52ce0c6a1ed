// The packs paid with real money: a bag pack's button by its purchases and payment, the
// month card's days, and the purchase road from a bag row (reserve, confirm, the payment
// under way greying only the clicked row) and a recharge row's bought mark on a top-up.

#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/CashViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "proto/C_WonderActivity_Buy_0x943.h"
#include "proto/C_WonderActivity_Checkibuy_0x952.h"
#include "proto/S_WonderActivity_BuyRes_0x943.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Engine::GameObject;

namespace {

// Packs a progress word: serial in the low byte, purchases in the next, a payment under way from
// bit 16. Word(1, 2, 1) is 1 + 512 + 65536 = 66049. Serial and purchases must stay below 256, or
// they spill into the field above.
constexpr std::uint32_t Word(std::uint32_t serial, std::uint32_t bought, std::uint32_t pending = 0) {
    return serial | bought << 8 | pending << 16;
}

TEST(CashBagRowTest, TheButtonFollowsPurchasesAndThePaymentUnderWay) {
    const struct {
        std::vector<std::uint32_t> progress;
        bool flag1Mode;
        BagButton button;
    } cases[] = {
        {{Word(1, 3)}, false, BagButton::SoldOut},
        {{Word(1, 2, 1)}, false, BagButton::Paying},
        {{Word(1, 2)}, false, BagButton::Open},
        {{}, false, BagButton::Open},
        // The last word of the serial wins; another serial's word is not read.
        {{Word(1, 3), Word(2, 0), Word(1, 1)}, false, BagButton::Open},
        // In the flag-1 mode one purchase always remains, but a payment under way still greys.
        {{Word(1, 3)}, true, BagButton::Open},
        {{Word(1, 3, 1)}, true, BagButton::Paying},
    };
    for (const auto& c : cases) {
        // The limit is 3 and the serial asked for is 1, so three purchases sell the pack out and
        // two leave it open. A list without a word for the serial counts as no purchases.
        const BagRow row = BagRowOf(3, PackWordOf(c.progress, 1), c.flag1Mode);
        EXPECT_EQ(row.button, c.button) << c.progress.size() << " words, flag " << c.flag1Mode;
        if (c.flag1Mode) {
            EXPECT_TRUE(row.progressText.empty());
        }
    }
}

// The first two cases are exact halves: 30.5 goes down to 30 and 31.5 up to 32, where plain
// rounding up of halves would give 31 for the first. The third is no tie: 29 days and 50000
// seconds is about 29.6.
TEST(MonthCardDaysTest, HalfDaysRoundToEven) {
    EXPECT_EQ(MonthCardDays(2635200), 30); // 30.5
    EXPECT_EQ(MonthCardDays(2721600), 32); // 31.5
    EXPECT_EQ(MonthCardDays(86400 * 29 + 50000), 30);
    EXPECT_EQ(MonthCardDays(0), 0);
}

// Runs the views against a real model and captured packets. Payments never leave the fixture: a
// request to pay is noted in topups, and its confirmation waits in confirm until a test calls it.
class CashViewsTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    static constexpr int kBag = 730, kPacks = 740, kProduct1 = 3010, kProduct2 = 3011;

    CashViewsTest() {
        scene.MakeActive();
        // Both activities have two packs, with serials 1 and 2. The number after the comma in
        // condition2 is the product paid for, 3010 or 3011.
        table.Load(configs, {{.id = kBag, .logic = 1, .condition = 3, .condition2 = "0,3010"},
                             {.id = kBag, .serialId = 2, .logic = 1, .condition = 3, .condition2 = "0,3011"},
                             {.id = kPacks, .logic = 1, .condition2 = "0,3010"},
                             {.id = kPacks, .serialId = 2, .logic = 1, .condition2 = "0,3011"}});
        model.packetManager = &pm;
        model.configs = &configs;
        // Each new payment replaces the stored confirmation. Not calling it is how a test plays a
        // cancelled payment.
        model.ports.topupByItemId = [this](int itemId, std::function<void()> confirmed) {
            topups.push_back(itemId);
            confirm = std::move(confirmed);
        };
        model.ports.topupRow = [](int itemId) -> std::optional<Core::TopupConfig> {
            return Core::TopupConfig{.price = 128, .idx = itemId - 3000, .itemId = itemId};
        };
        model.ports.topupResults = &results;
        model.Initialize();
    }
    // The model holds a pointer to results, which is declared after it and so destroyed before it.
    // Cleanup runs while both still exist.
    ~CashViewsTest() override { model.Cleanup(); }

    OpenActPtr Act(int id, std::vector<std::uint32_t> progress) {
        auto act = std::make_shared<OpenActVO>();
        act->id = id;
        // Rows are looked up by id * 100 + serial, so pack 2 of activity 730 is 73002. A
        // combination missing from the table throws.
        act->config = configs.allDic.at(id * 100 + 1);
        for (int serial : {1, 2}) {
            auto cell = std::make_shared<OpenActCellVO>();
            cell->configVO = configs.allDic.at(id * 100 + serial);
            act->cellList.push_back(cell);
        }
        act->progressList = std::move(progress);
        // The same object goes into the model and back to the test, so the view and the model work
        // on one shared record.
        model.actDic[id] = act;
        return act;
    }
    // A body with its row container and a row template holding a button and a bought mark.
    template <class View, class Row>
    View* Body(const char* parentName, const char* templateName) {
        GameObject* root = GameObject::Create("body");
        GameObject::Create(parentName, root);
        GameObject* row = GameObject::Create(templateName, root);
        GameObject::Create("btn", row)->AddComponent<Engine::UICollider>();
        GameObject::Create("buyed", row);
        GameObject::Create("priceLabel", row);
        GameObject::Create("progressLabel", row);
        // The row component is added when its children exist, and the view after the whole body is
        // built. The template is switched off so that it does not count as a visible row itself.
        row->AddComponent<Row>();
        row->SetActive(false);
        return root->AddComponent<View>();
    }
    std::vector<std::uint32_t> BuysSent() const {
        std::vector<std::uint32_t> ids;
        for (const auto& request : Sent<Core::PB::C_WonderActivity_Buy_0x943>())
            ids.push_back(request->activityId);
        return ids;
    }
    static bool Pressable(const Engine::Component* row) {
        return row->GetGameObject()->FindChild("btn")->GetComponent<Engine::UICollider>()->Enabled();
    }

    Engine::Scene scene;
    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
    Core::TopupResultSignal results;
    std::vector<int> topups;
    std::function<void()> confirm;
};

TEST_F(CashViewsTest, AConfirmedBagPaymentGreysOnlyTheClickedRowAndACancelledOneSendsNothing) {
    // Neither pack is at its limit of 3 and no payment is pending, so both rows start with an open
    // button.
    OpenActPtr act = Act(kBag, {Word(1, 0), Word(2, 1)});
    auto* view = Body<CashBagView, CashBagItem>("scrollView", "itemTemplate");
    view->setData(act, true);
    ASSERT_EQ(view->Items().size(), 2u);
    ASSERT_EQ(Sent<Core::PB::C_WonderActivity_Checkibuy_0x952>().size(), 1u);
    // The opening check asks about the activity with its id in the upper 16 bits: 730 * 65536 + 1
    // = 47841281. Two rows still lead to a single request.
    EXPECT_EQ(Sent<Core::PB::C_WonderActivity_Checkibuy_0x952>()[0]->uid, std::uint32_t(kBag) << 16 | 1);
    EXPECT_FLOAT_EQ(view->Items()[1]->GetGameObject()->LocalPosition().y, 70.f - 120.f);

    // A purchase number holds the activity id from bit 16, the serial from bit 8 and the step in
    // the low bits: 0 reserves and 1 confirms. For pack 1 of 730 the reservation is 47841536 and
    // the confirmation 47841537.
    const std::uint32_t reserve = std::uint32_t(kBag) << 16 | 1 << 8;
    // One full round up to the payment: click, acknowledge, and a reply with default fields, which
    // counts as accepted. The product then stands in topups and the confirmation is ready to call.
    const auto buy = [&] {
        view->Items()[0]->OnClickBuy();
        AckAll();
        Core::PB::S_WonderActivity_BuyRes_0x943 reply;
        Deliver(std::move(reply));
    };
    // Cancelled: the payment message is never confirmed.
    buy();
    EXPECT_EQ(topups, std::vector<int>{kProduct1});
    EXPECT_EQ(BuysSent(), std::vector<std::uint32_t>{reserve});
    EXPECT_TRUE(Pressable(view->Items()[0]));

    buy();
    ASSERT_TRUE(confirm);
    confirm();
    // The first reservation belongs to the cancelled round and the other two numbers to the
    // confirmed one, so the cancelled payment added no confirmation.
    EXPECT_EQ(BuysSent(), (std::vector<std::uint32_t>{reserve, reserve, reserve + 1}));
    EXPECT_FALSE(Pressable(view->Items()[0])) << "the clicked row waits for its payment";
    EXPECT_TRUE(Pressable(view->Items()[1]));
}

TEST_F(CashViewsTest, ABagChosenAgainOpensAtItsFirstPack) {
    OpenActPtr act = Act(kBag, {});
    auto* view = Body<CashBagView, CashBagItem>("scrollView", "itemTemplate");
    GameObject* list = view->GetGameObject()->FindChild("scrollView");
    auto* panel = list->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The list is 100 high, while two rows of 110 set 120 apart span 230, so there is something to
    // scroll.
    panel->baseClipRegion = {-155.f, 70.f, 600.f, 100.f};
    auto* scroll = list->AddComponent<Engine::UIScrollView>();
    scroll->movement = Engine::UIScrollView::Movement::Vertical;
    view->GetGameObject()->FindChild("itemTemplate")->AddComponent<Engine::UISprite>()->height(110);
    view->setData(act, true);
    const float atFirst = panel->clipOffset().y;
    // Drags to the far end. Setting the same activity again must then return the list to exactly
    // the offset of its first opening.
    scroll->SetDragAmount(0.f, 1.f);
    ASSERT_NE(panel->clipOffset().y, atFirst) << "two packs are taller than the list";
    view->setData(act, true);
    EXPECT_EQ(panel->clipOffset().y, atFirst);
}

TEST_F(CashViewsTest, ARechargeRowShowsItsPurchaseAndATopUpOfItsProduct) {
    // One purchase is enough to mark a recharge row as bought, while a bag row with the same word
    // stays open until its limit.
    OpenActPtr act = Act(kPacks, {Word(1, 0), Word(2, 1)});
    auto* view = Body<CashRechargeView, CashReCell>("cellParent", "cellTemplate");
    view->setData(act, true);
    ASSERT_EQ(view->Cells().size(), 2u);
    EXPECT_FLOAT_EQ(view->Cells()[1]->GetGameObject()->LocalPosition().x, 245.f);
    // Bought takes both signs together: the mark is shown and the button is gone.
    const auto bought = [](const CashReCell* cell) {
        return cell->GetGameObject()->FindChild("buyed")->ActiveSelf() &&
               !cell->GetGameObject()->FindChild("btn")->ActiveSelf();
    };
    EXPECT_FALSE(bought(view->Cells()[0]));
    EXPECT_TRUE(bought(view->Cells()[1]));

    AckAll();
    view->Cells()[0]->OnClickBuy();
    EXPECT_EQ(BuysSent(), std::vector<std::uint32_t>{std::uint32_t(kPacks) << 16 | 1 << 8});

    Core::TopupData other;
    // Top-ups are matched by product: 3011 belongs to the second row, so the first must not
    // change. The 3010 below marks the first row without any new progress word.
    other.config = Core::TopupConfig{.itemId = kProduct2};
    results.Dispatch(&other);
    EXPECT_FALSE(bought(view->Cells()[0])) << "another product's top-up leaves the row";
    Core::TopupData paid;
    paid.config = Core::TopupConfig{.itemId = kProduct1};
    results.Dispatch(&paid);
    EXPECT_TRUE(bought(view->Cells()[0]));
}

} // namespace
