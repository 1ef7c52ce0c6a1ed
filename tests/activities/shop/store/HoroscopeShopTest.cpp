// The horoscope shop window: its six cells over the server's selection, the bought
// marks of a purchase word, and the bottom bar's refresh rules.

#include "ShopTestKit.h"

#include "activities/shop/store/HoroScopeShopPanelView.h"
#include "activities/shop/store/HoroscopeBottom.h"
#include "activities/shop/store/HoroscopeShopItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "proto/C_Store_Fresh_0x172.h"

namespace Vek::Module::Shop::Testing {
namespace {

using Engine::GameObject;

// Builds the window by hand on top of the base fixture: one template cell, the bottom bar and the
// panel view share the fixture's manager, so a test changes the manager's model or record and then
// asks the view or bar to redraw.
class HoroscopeShopTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The base SetUp has already initialized the manager, so these rows go straight into its
        // dictionary. With the table's own row 1 they make ids 1 to 6, selling items 801 to 806.
        for (int id = 2; id <= 6; ++id)
            manager.Model().hsDic[id] = std::make_shared<ShopVO>(Row(5, id, 800 + id, "2,10,10", "", 1));
        SetConst(128, {40});
        SetConst(584, {20});
        SetConst(585, {5});
        SetConst(587, {3});
        manager.ports.describeItem = [](int itemId) -> std::optional<ShopGoods> {
            return ShopGoods{"good " + std::to_string(itemId), "icon", ""};
        };
        // Text 87 is the joint between a good's name and its count, which is how "good 801x1"
        // comes about. Any other id reads as "t" and its number, so a wrong text would show in a
        // label.
        manager.ports.text = [](int id) { return id == 87 ? std::string("x") : "t" + std::to_string(id); };
        scene.MakeActive();
        GameObject* root = GameObject::Create("HoroscopeShop");
        GameObject::Create("srollview", root);
        // The tree holds one cell, yet itemArr() later has six: the view makes its cells from this
        // template. Its children and component must be in place before the view is added below.
        GameObject* cell = GameObject::Create("shopItem", root);
        GameObject::Create("sellUP", cell);
        GameObject::Create("nameLabel", cell)->AddComponent<Engine::UILabel>();
        cell->AddComponent<HoroscopeShopItem>()->manager = &manager;
        cell->SetActive(false);
        GameObject* bottom = GameObject::Create("bottomView", root);
        for (const char* group : {"gold_cost", "item_cost", "numBg"}) GameObject::Create(group, bottom);
        GameObject::Create("numLabel", bottom->FindChild("numBg"))->AddComponent<Engine::UILabel>();
        bar = bottom->AddComponent<HoroscopeBottom>();
        bar->manager = &manager;
        view = root->AddComponent<HoroScopeShopPanelView>();
        view->manager = &manager;
        user->Account.gold = 100;
    }
    void Select(std::vector<std::uint32_t> ids) { manager.Model().horoscoreList = std::move(ids); }
    bool Shown(int k) const {
        return view->itemArr()[static_cast<std::size_t>(k)]->GetGameObject()->ActiveSelf();
    }
    // The mark is the cell's sellUP child, so this can be read apart from SoldOut(), which the
    // item answers itself.
    bool Bought(int k) const {
        return view->itemArr()[static_cast<std::size_t>(k)]
            ->GetGameObject()
            ->FindChild("sellUP")
            ->ActiveSelf();
    }
    // Lists the useGold word of each refresh sent so far, in order: 0 for a free one, 2 for a paid
    // one. Sent() does not clear the recorded frames, so the list grows from call to call within a
    // test.
    std::vector<std::uint32_t> Refreshes() {
        std::vector<std::uint32_t> out;
        for (const auto& request : Sent<Core::PB::C_Store_Fresh_0x172>(0x172)) {
            EXPECT_EQ(request.type, 5u);
            out.push_back(request.useGold());
        }
        return out;
    }

    Engine::Scene scene;
    HoroScopeShopPanelView* view = nullptr;
    HoroscopeBottom* bar = nullptr;
};

TEST_F(HoroscopeShopTest, SixCellsShowTheSelectionAndItsCounts) {
    ASSERT_EQ(view->itemArr().size(), 6u);
    EXPECT_EQ(view->itemArr()[3]->GetGameObject()->LocalPosition().x, -85.f);
    EXPECT_EQ(view->itemArr()[3]->GetGameObject()->LocalPosition().y, -120.f);
    Select({1, 2, 3, 4, 5});
    view->initData();
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(Shown(5)) << "a selection of five leaves the last cell empty";
    // Every good names its count, a single one too.
    EXPECT_EQ(
        view->itemArr()[0]->GetGameObject()->FindChild("nameLabel")->GetComponent<Engine::UILabel>()->text(),
        "[FFFFFF]good 801x1[-]")
        << "the name in its quality's colour";
    Select({1, 2, 3, 4, 5, 6});
    view->initData();
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Shown(k)) << k;
}

TEST_F(HoroscopeShopTest, APurchaseWordMarksItsSlotOnly) {
    Select({1, 2, 3, 4, 5, 6});
    view->initData();
    manager.horoscoreShopVo().buyedList = {3};
    // The low byte is the cell counted from zero and the bits above it are the row id: cell 3 of
    // this selection holds row 4.
    manager.horoscoreShopVo().buyId = 3 | (4u << 8);
    view->buyFresh();
    EXPECT_TRUE(Bought(3));
    EXPECT_TRUE(view->itemArr()[3]->SoldOut());
    manager.horoscoreShopVo().buyedList = {3, 6};
    // Cell 6 would be the seventh, one past the last index of 5, so the word must be passed over
    // without touching the six cells.
    manager.horoscoreShopVo().buyId = 6 | (7u << 8);
    view->buyFresh(); // no seventh cell
    for (int k : {0, 1, 2, 4, 5}) EXPECT_FALSE(Bought(k)) << k;
    // A redraw clears the marks.
    view->freshData();
    // The test itself does not take 3 out of buyedList, so freshData() is shown not to bring the
    // mark back from the list as it stood before the redraw.
    EXPECT_FALSE(Bought(3));
}

TEST_F(HoroscopeShopTest, PaidRefreshesAreCheckedAndDebounced) {
    HoroscoreShopVO& record = manager.horoscoreShopVo();
    record.freeFreshNum = 1;
    bar->setData();
    EXPECT_TRUE(bar->ShowsFree());
    bar->clickRefresh(1.0);
    bar->clickRefresh(1.1);
    EXPECT_EQ(Refreshes(), (std::vector<std::uint32_t>{0, 0})) << "free refreshes are not debounced";
    record.freeFreshNum = 0;
    bar->setData();
    EXPECT_FALSE(bar->ShowsFree());
    // The first paid click goes out. The one at 10.5 comes half a second later and is dropped, so
    // a single 2 joins the two free zeros.
    bar->clickRefresh(10.0);
    bar->clickRefresh(10.5);
    EXPECT_EQ(Refreshes(), (std::vector<std::uint32_t>{0, 0, 2}));
    // The count rises when the request is sent: the kit gives opcode 0x172 no reply message that
    // could have raised it.
    EXPECT_EQ(record.goldFreshNum, 1u);
    // 11.1 is 1.1 after the last click that was sent but just 0.6 after the dropped one. Together
    // with 12.2 it brings the paid count to 3.
    bar->clickRefresh(11.1);
    bar->clickRefresh(12.2);
    EXPECT_EQ(record.goldFreshNum, 3u);
    bar->clickRefresh(13.5);
    user->Account.gold = 19;
    bar->clickRefresh(15.0);
    // The click at 13.5 meets three paid refreshes and shows 271. At 15.0 the count is still 3,
    // yet message 1 appears, so the gold is checked before the count.
    EXPECT_EQ(messages, (std::vector<int>{271, 1}));
    // Two free and three paid requests; neither refused click sent anything.
    EXPECT_EQ(Refreshes().size(), 5u);
}

TEST_F(HoroscopeShopTest, TheSideButtonFollowsTheOpenLevel) {
    std::vector<int> opened, autoBuy;
    manager.ports.openMenu = [&opened](int menu) { opened.push_back(menu); };
    manager.ports.openAutoBuy = [&autoBuy](int type) { autoBuy.push_back(type); };
    // 39 and 40 lie on either side of the 40 given to constant 128. Over the two calls each port
    // is asked once: menu 227, and automatic buying for shop type 5.
    user->Account.level = 39;
    view->getHeroSoul();
    user->Account.level = 40;
    view->getHeroSoul();
    EXPECT_EQ(opened, std::vector<int>{227});
    EXPECT_EQ(autoBuy, std::vector<int>{5});
}

} // namespace
} // namespace Vek::Module::Shop::Testing
