// The limit shop's body: six slots in columns of two whose goods come from the shop
// service's list, only the bought slot redrawn sold out after a purchase, the labels and
// countdown, and the refresh and auto-buy requests.

#include "activities/timed/views/LimitShopView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "proto/C_Store_ChangeBuyState_0x175.h"
#include "proto/C_Store_Fresh_0x172.h"
#include "tests/activities/shop/store/ShopTestKit.h"

namespace Vek::Module::Activity {
namespace {

using Engine::GameObject;

// Puts the view on top of the shop's own fixture, whose manager holds the goods and the limit shop
// record. Tests change that record, dispatch a shop signal and read the slots and labels.
class LimitShopTest : public Shop::Testing::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        scene.MakeActive();
        // Good 1 is not added here although slot 0 shows it, so the base SetUp has to run first.
        for (int id = 2; id <= 6; ++id) {
            Shop::ShopConfig row = Shop::Testing::Row(4, id, 700 + id, "2,10,10", "", 1);
            manager.Model().limitShopDic[id] = std::make_shared<Shop::ShopVO>(row);
        }
        manager.ports.describeItem = [](int itemId) {
            return std::optional<Shop::ShopGoods>(Shop::ShopGoods{.name = "good " + std::to_string(itemId)});
        };
        // Notes the slot index and opens nothing, so the list shows which clicks got through.
        manager.ports.openBuyWindow = [this](Shop::ShopVOPtr, int index) { buyWindows.push_back(index); };
        Shop::LimitShopVo& record = manager.limitShopVo();
        // Five goods on offer, goods id 9 is not in the table: slot 4 and slot 5 stay hidden.
        record.shopList = {1, 2, 3, 4, 9};
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the first test reads as
        // 01:02:05.
        record.nextFreshTime = 3725;
        record.alreadyFreshNum = 2;

        root = GameObject::Create("limitShopView");
        GameObject::Create("goodsParent", root);
        GameObject* good = GameObject::Create("goodsTemplate", root);
        good->SetActive(false);
        GameObject::Create("nameLabel", good)->AddComponent<Engine::UILabel>();
        GameObject::Create("sellUP", good)->SetActive(false);
        for (const char* label : {"timeLabel", "freshLabel", "dateLabel"})
            GameObject::Create(label, root)->AddComponent<Engine::UILabel>();
        GameObject::Create("autoBuyHook", GameObject::Create("autoBuyBtn", root))->SetActive(false);
        view = root->AddComponent<LimitShopView>();
    }
    void TearDown() override {
        // The view goes before the shop fixture it depends on. In the countdown test root is
        // already null here, because that test destroys the view itself.
        Engine::Object::DestroyImmediate(root);
        ShopFixture::TearDown();
    }

    // Slots are found by name, so the view has to name them by their index from "0" to "5".
    GameObject* Slot(int index) const { return root->FindChild("goodsParent/" + std::to_string(index)); }
    std::string Label(const std::string& path) const {
        return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }

    Engine::Scene scene;
    GameObject* root = nullptr;
    LimitShopView* view = nullptr;
    std::vector<int> buyWindows;
};

TEST(LimitShopSlots, FillTheColumnsFromTopToBottom) {
    const struct {
        int index;
        float x, y;
    } cases[] = {{0, -197.f, 100.f}, {1, -197.f, -95.f}, {2, -39.f, 100.f}, {5, 119.f, -95.f}};
    for (const auto& c : cases) {
        // Index / 2 gives the column, 158 apart starting at -197, and index % 2 the row, at 100 or
        // -95. Index 5 is column 2, row 1: -197 + 316 = 119 and -95.
        const Engine::Vector3 at = LimitShopSlotPosition(c.index);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index;
    }
}

TEST_F(LimitShopTest, OnlySlotsWithAGoodTheShopHoldsAreShown) {
    scene.RunFrame();
    ASSERT_EQ(view->Goods().size(), 6u);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(Slot(slot)->ActiveSelf(), slot < 4) << slot;
    EXPECT_EQ(Slot(2)->LocalPosition().x, -39.f);
    EXPECT_EQ(view->Goods()[3]->vo()->id, 4);
    // Compares the first 8 characters, the time itself, and leaves open what text follows it.
    EXPECT_EQ(Label("timeLabel").substr(0, 8), "01:02:05");
    EXPECT_EQ(view->shopLists, manager.limitShopVo().shopList);
}

TEST_F(LimitShopTest, APurchaseRedrawsOnlyItsSlotSoldOutAndItsClickIsIgnored) {
    scene.RunFrame();
    Shop::LimitShopVo& record = manager.limitShopVo();
    record.buyedList = {3, 1};
    // The low byte is the slot and the bits above it the good: 4 * 256 + 3 = 1027 is good 4 in
    // slot 3. Slot 1 is in the bought list too, but since buyId does not name it, it keeps its old
    // look.
    record.buyId = (4u << 8) | 3u;
    Shop::ShopSignal::limitShopBuy.Dispatch();
    EXPECT_TRUE(view->Goods()[3]->SoldOut());
    EXPECT_TRUE(Slot(3)->FindChild("sellUP")->ActiveSelf());
    EXPECT_FALSE(view->Goods()[1]->SoldOut()) << "slot 1 was not redrawn";

    // Slot 3 is sold out and its click is dropped, so the click on slot 0 is the one recorded.
    view->Goods()[3]->onClickHandler();
    view->Goods()[0]->onClickHandler();
    EXPECT_EQ(buyWindows, std::vector<int>{0});

    record.buyId = 7u; // no seventh slot: only the labels change
    record.alreadyFreshNum = 3;
    Shop::ShopSignal::limitShopBuy.Dispatch();
    EXPECT_TRUE(Label("freshLabel").ends_with("3/0")) << "no table: no refreshes allowed";
}

TEST_F(LimitShopTest, TheCountdownKeepsItsLabelAtZeroAndStopsWithTheView) {
    scene.RunFrame();
    Shop::LimitShopVo& record = manager.limitShopVo();
    // The view hooks its own callback into the shop's record. Calling it by hand plays a second
    // passing without a timer.
    ASSERT_TRUE(record.onSecondDown);
    record.onSecondDown(59);
    EXPECT_EQ(Label("timeLabel").substr(0, 8), "00:00:59");
    // Zero does not rewrite the label, so the last time shown stays.
    record.onSecondDown(0);
    EXPECT_EQ(Label("timeLabel").substr(0, 8), "00:00:59");
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    // The record outlives the view, so the view must take its callback out again. Otherwise the
    // next second would call into a destroyed object.
    EXPECT_FALSE(record.onSecondDown);
    Shop::ShopSignal::limitShopFresh.Dispatch(); // nothing follows it any more
}

TEST_F(LimitShopTest, TheButtonsAskARefreshAndFlipAutoBuy) {
    scene.RunFrame();
    view->refreshBtn();
    const auto refreshes = Sent<Core::PB::C_Store_Fresh_0x172>(0x172);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].type, 4u);
    EXPECT_EQ(refreshes[0].useGold(), 0u);

    view->OnClickChangeState();
    // Each request carries the opposite of the current state: 0 asks for 1, then 1 asks for 0. The
    // test sets the state by hand between the clicks in place of a server reply.
    manager.limitShopVo().autoBuyState = 1;
    view->OnClickChangeState();
    const auto states = Sent<Core::PB::C_Store_ChangeBuyState_0x175>(0x175);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].state, 1u);
    EXPECT_EQ(states[1].state, 0u);
    // The check mark follows the value in the signal.
    Shop::ShopSignal::freshCheckBox.Dispatch(1);
    EXPECT_TRUE(root->FindChild("autoBuyBtn/autoBuyHook")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Activity
