// The shop windows' rules: the buy window's maximum, the paid refresh prices and the
// refresh button's debounce.

#include "ShopTestKit.h"

#include "activities/shop/store/AutoHeroSelectView.h"
#include "activities/shop/store/FixedShopPanelView.h"
#include "activities/shop/store/ImperialShopItem.h"
#include "activities/shop/store/ItemBuyView.h"
#include "activities/shop/store/PromoteView.h"
#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserSignals.h"
#include "proto/C_Store_Fresh_0x172.h"

namespace Vek::Module::Shop::Testing {
namespace {

// The smaller of two bounds wins. In the first row 250 / 100 pays for 2 whole pieces though the
// limit leaves 5 - 2 = 3, and in the second the money for 10 is cut to those 3. A limit of 0 means
// unlimited, not sold out.
TEST(ItemBuyView, TheMaximumKeepsWithinTheLimitAndTheMoney) {
    struct Case {
        int limit, had;
        std::int64_t money;
        int price, maximum;
    };
    const Case cases[] = {
        {5, 2, 250, 100, 2},   // money-bound
        {5, 2, 1000, 100, 3},  // limit-bound
        {0, 0, 1000, 100, 10}, // no limit
        {5, 7, 1000, 100, 0},  // more bought than the limit: nothing left, never negative
        {0, 0, 1000, 0, 0},    // no price pays for nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemBuyView::BuyMaximum(c.limit, c.had, c.money, c.price), c.maximum)
            << c.limit << "/" << c.had << "/" << c.money;
    EXPECT_TRUE(ItemBuyView::SingleLot(1));
    EXPECT_TRUE(ItemBuyView::SingleLot(5));
    EXPECT_FALSE(ItemBuyView::SingleLot(3));
}

using ShopManagerTestForPanel = ShopFixture;

// Runs the refresh button without a scene: the view is a plain member, wired to the fixture's
// manager and to a VIP service holding one row. Click times are passed in as seconds, so the
// debounce is tested without waiting.
class PromoteViewTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The ladder of paid refresh prices, which freshCost reads by the number already used.
        SetConst(122, {10, 20, 50});
        // The first value is the id of the refresh token, the same 20050 that a test later puts
        // into held.
        SetConst(412, {20050, 1});
        vip.vipConfigSet = std::make_shared<Vip::VipConfigSet>();
        Vip::VipConfig row;
        row.level(0);
        // A lord of VIP level 0 may pay for five refreshes, so a goldFreshNum of 5 is already at
        // the cap.
        row.mysteriousShopBuyCount(5);
        vip.vipConfigSet->Add(0, std::move(row));
        // Enough for the price of 10 used below and too little for the price of 200.
        user->Account.gold = 100;
        bar.manager = &manager;
        bar.vipService = &vip;
    }
    // Reduces each refresh request sent so far to its useGold value, in sending order. The values
    // tell the ways of paying apart: 0 is a free refresh, 1 a token, 2 gold.
    std::vector<std::uint32_t> Payments() {
        std::vector<std::uint32_t> out;
        for (const auto& request : Sent<Core::PB::C_Store_Fresh_0x172>(0x172))
            out.push_back(request.useGold());
        return out;
    }
    Vip::VipService vip;
    PromoteView bar;
};

TEST_F(PromoteViewTest, PaidRefreshesCostByTheirCount) {
    // The first refresh and the second both cost 10, because the ladder {10, 20, 50} is entered at
    // the used count less one, held within its ends: 0 and 1 give entry 0, 2 gives entry 1, and 3
    // or 9 give the last entry.
    const std::pair<int, int> prices[] = {{0, 10}, {1, 10}, {2, 20}, {3, 50}, {9, 50}};
    for (const auto& [used, price] : prices) EXPECT_EQ(manager.freshCost(used), price) << used;
}

TEST_F(PromoteViewTest, GoldRefreshesWithinASecondSendOnce) {
    manager.mstsVO().freshPrice = 10;
    bar.clickRefresh(10.0);
    // Half a second after the accepted click, so this one sends nothing and leaves the count
    // alone.
    bar.clickRefresh(10.5);
    EXPECT_EQ(Payments(), std::vector<std::uint32_t>{2});
    // The count goes up with the send, as the test delivers no server reply before this check.
    EXPECT_EQ(manager.mstsVO().goldFreshNum, 1u);
    // This is 1.2 seconds after the accepted click but only 0.7 after the swallowed one. It goes
    // through, so the second runs from the last refresh that was sent, and impatient clicking does
    // not prolong the wait.
    bar.clickRefresh(11.2);
    EXPECT_EQ(Payments(), (std::vector<std::uint32_t>{2, 2}));
    // Free refreshes go first, then tokens; neither is debounced.
    manager.mstsVO().freeFreshNum = 1;
    // Only 0.1 seconds after a gold refresh, yet it is sent, with useGold 0.
    bar.clickRefresh(11.3);
    held[20050] = 1;
    // With the free count at 0 the token now held is next in line; a free refresh left over would
    // be used before it.
    manager.mstsVO().freeFreshNum = 0;
    bar.clickRefresh(11.4);
    EXPECT_EQ(Payments(), (std::vector<std::uint32_t>{2, 2, 0, 1}));
}

TEST_F(PromoteViewTest, RefusedGoldRefreshesSayWhy) {
    // A price of 200 against 100 gold is refused with message 1.
    manager.mstsVO().freshPrice = 200;
    bar.clickRefresh(10.0);
    manager.mstsVO().freshPrice = 10;
    // Now the gold suffices but all five paid refreshes are used, which gives message 271. The
    // click comes two seconds after the first, so the debounce cannot be what stops it.
    manager.mstsVO().goldFreshNum = 5;
    bar.clickRefresh(12.0);
    EXPECT_EQ(messages, (std::vector<int>{1, 271}));
    EXPECT_TRUE(Payments().empty());
}

// The confirm word is a bit field. Switch n is bit n of the low byte, and the heroes follow at one
// byte each, the first chosen lowest. HeroWord packs the heroes from bit 0 and UpState moves them
// up by 8 to clear the switches, so 12 ends at bit 8 and 30 at bit 16.
TEST(ShopAutoBuyPanel, TheConfirmWordHoldsTheSwitchesAndHeroes) {
    const std::uint64_t heroes = ShopAutoBuyPanel::HeroWord({12, 30});
    EXPECT_EQ(heroes, 12u | (30u << 8));
    EXPECT_EQ(ShopAutoBuyPanel::UpState(1, {1, 0, 1, 0, 0, 0}, heroes), 0b101u | (12u << 8) | (30u << 16));
    // The horoscope shop has no heroes.
    EXPECT_EQ(ShopAutoBuyPanel::UpState(5, {1, 0, 1, 0, 0, 0}, heroes), 0b101u);
    // Ids that do not fit a byte are left out instead of corrupting the next slot.
    EXPECT_EQ(ShopAutoBuyPanel::HeroWord({4, 300, 3, 0}), 4u | (3u << 8));
}

// Walks the window through a whole visit: opened from the stored state, one tick changed,
// submitted, then reopened with the word brought back from the hero choice. Each submit must leave
// in updateBoxState exactly what the window showed.
TEST_F(ShopManagerTestForPanel, TicksFollowTheShopAndConfirmSendsTheWord) {
    Engine::Scene scene;
    scene.MakeActive();
    // Only switches 0 and 2 have an entry; the four without one read as off.
    manager.mstsVO().statusDic = {{0, 1}, {2, 1}};
    manager.mstsVO().selectHeroList = {12, 30};
    // The directory decides which heroes a slot can show. Hero 30 carries a 2 as its last value,
    // and its slot gets the matching background T_ItemIcon_BG2.
    manager.ports.heroDirectory = [] {
        return std::vector<ShopHero>{{12, "Ren", "head12", 4}, {30, "Ilse", "head30", 2}};
    };
    ShopAutoBuyPanel& panel = *AutoBuyWindow(manager);
    panel.OnInitPanel(1);
    EXPECT_EQ(panel.Switches(), (std::array<int, 6>{1, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(panel.lists[2]->GetGameObject()->FindChild("checkBox")->ActiveSelf());
    EXPECT_EQ(panel.heroLists[0]->heroid(), 12);
    // The index is a bit offset into the confirm word, not a position in the list: 8 bits for the
    // switches plus 8 for slot 0 make 16.
    EXPECT_EQ(panel.heroLists[1]->index, 16) << "slot 1's byte sits two bytes up";
    EXPECT_EQ(panel.heroLists[1]->GetGameObject()->GetComponent<Engine::UISprite>()->spriteName,
              "T_ItemIcon_BG2");
    EXPECT_EQ(panel.heroLists[2]->heroid(), 0);
    // Flips the tick that was on, so the switches go from 0b101 to the 0b001 submitted below.
    panel.lists[2]->onCheckStatus();
    EXPECT_FALSE(panel.lists[2]->GetGameObject()->FindChild("checkBox")->ActiveSelf());
    panel.OnClickSubmit();
    EXPECT_EQ(manager.updateBoxState(), 0b001u | (12u << 8) | (30u << 16));
    // Back from the hero choice: its heroes and the carried ticks, whatever the shop holds.
    panel.OnBeFormSelectPanel(1, 0x304, 0b10);
    // The carried 0b10 sets switch 1 alone. Had the stored state been read again, switches 0 and 2
    // would be on instead.
    EXPECT_EQ(panel.Switches(), (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    // The word 0x304 unpacks to heroes 4 and 3, and the directory knows only 12 and 30.
    EXPECT_EQ(panel.heroLists[0]->heroid(), 0) << "a hero the directory lacks leaves the slot empty";
    EXPECT_EQ(panel.heroLists[0]->GetGameObject()->GetComponent<Engine::UISprite>()->spriteName,
              "T_ItemIcon_BG1");
    panel.OnClickSubmit();
    EXPECT_EQ(manager.updateBoxState(), 0b10u) << "heroes the directory lacks are not bought for";
    Engine::Object::DestroyImmediate(panel.GetGameObject());
}

// The number of labels in constant 126 decides how many switches are offered. The surplus entries
// are deactivated but stay in the list, so a position in it still equals a bit in the confirm
// word.
TEST_F(ShopManagerTestForPanel, FourLabelsNameFourSwitchesAndHideTheOtherTwo) {
    Engine::Scene scene;
    scene.MakeActive();
    Core::PB::ConstVarsConfig labels;
    labels.id(126);
    labels.strValue = {"Shards", "Cards", "Gems", "Horses"};
    // The labels have to be in the set before the window is initialised, since that is when the
    // switches get their names.
    manager.constvarConfigset->Add(126, std::move(labels));
    ShopAutoBuyPanel& panel = *AutoBuyWindow(manager);
    panel.OnInitPanel(ShopManager::Mysterious);
    ASSERT_EQ(panel.lists.size(), 6u);
    for (std::size_t i = 0; i < panel.lists.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel.lists[i]->GetGameObject()->ActiveSelf(), i < 4);
    }
    EXPECT_EQ(panel.lists[3]->GetGameObject()->FindChild("itemName")->GetComponent<Engine::UILabel>()->text(),
              "Horses");
    Engine::Object::DestroyImmediate(panel.GetGameObject());
}

// One panel is initialised for both shop types in turn, the short layout first. The second pass
// therefore also checks that the full heights, the hero row and the lower button come back rather
// than keeping what the horoscope shop left.
TEST_F(ShopManagerTestForPanel, TheHoroscopeShopsWindowIsShorterAndHasNoHeroRow) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("ShopAutoBuy");
    for (const char* part : {"bgMaster", "bgMask"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("heroContainer", root);
    Engine::GameObject::Create("sureBtn", root);
    auto* panel = root->AddComponent<ShopAutoBuyPanel>();
    panel->manager = &manager;
    const struct {
        int type;
        int mask, master;
        bool heroes;
        float sureY;
    } cases[] = {{ShopManager::Horoscope, 290, 424, false, -130.f},
                 {ShopManager::Mysterious, 383, 494, true, -198.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        panel->OnInitPanel(c.type);
        EXPECT_EQ(root->FindChild("bgMask")->GetComponent<Engine::UISprite>()->height(), c.mask);
        EXPECT_EQ(root->FindChild("bgMaster")->GetComponent<Engine::UISprite>()->height(), c.master);
        // The row is still found while hidden, so FindChild here reaches inactive children too.
        EXPECT_EQ(root->FindChild("heroContainer")->ActiveSelf(), c.heroes);
        EXPECT_EQ(root->FindChild("sureBtn")->LocalPosition(), (Engine::Vector3{4.f, c.sureY, 0.f}));
    }
    Engine::Object::DestroyImmediate(root);
}

TEST_F(ShopManagerTestForPanel, TheBuyWindowNamesTheGoodInItsQualityAndPlacesItsCurrencyByLayout) {
    Engine::Scene scene;
    scene.MakeActive();
    // The name carries the item id, so the expected "good 509" proves that the item was looked up
    // by the row's third value, 509, and not by its shop id 9. Quality 3 is what selects the
    // colour 10AFEA.
    manager.ports.describeItem = [](int id) {
        return std::optional<ShopGoods>(ShopGoods{.name = "good " + std::to_string(id), .quality = 3});
    };
    Engine::GameObject* root = Engine::GameObject::Create("ItemBuy");
    for (const char* part : {"nameLabel", "desclabel", "hadNumLabel", "onePriLabel"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("moneyIcon", root)->AddComponent<Engine::UISprite>();
    auto* view = root->AddComponent<ItemBuyView>();
    view->manager = &manager;
    // The currency icon has one place for the mysterious shop and another for shop type 2. The
    // same view serves both cases, so SetGrowup must place the icon each time.
    const struct {
        int shopType;
        Engine::Vector3 money;
    } cases[] = {{ShopManager::Mysterious, {-13.f, -139.f, 0.f}}, {2, {-4.f, -159.f, 0.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shopType);
        auto good = std::make_shared<ShopVO>(Row(c.shopType, 9, 509, "2,10,10"));
        view->SetGrowup(good, 0);
        EXPECT_EQ(root->FindChild("nameLabel")->GetComponent<Engine::UILabel>()->text(),
                  "[10AFEA]good 509[-]");
        EXPECT_EQ(root->FindChild("moneyIcon")->LocalPosition(), c.money);
    }
    Engine::Object::DestroyImmediate(root);
}

TEST_F(ShopManagerTestForPanel, TheCountedBuyWindowNamesTheLimitOfItsShop) {
    Engine::Scene scene;
    scene.MakeActive();
    // Id 496 yields the word before the number and any other id the unit after it, so a mixed-up
    // id would show in the label.
    manager.ports.text = [](int id) { return id == 496 ? std::string("Left") : std::string("pcs"); };
    // Every key but twShop gives an empty text, which would leave the western-treasure label
    // without its word.
    manager.ports.keyedText = [](std::string_view key) {
        return key == "twShop" ? std::string("Exchangeable") : std::string();
    };
    // The price string starts with item 2, and 1000 of it pays for ten at 100. The money is
    // therefore no tighter than the 3 pieces the limit leaves.
    held[2] = 1000;
    Engine::GameObject* root = Engine::GameObject::Create("ItemBuy");
    Engine::GameObject* counted = Engine::GameObject::Create("MainCityCtn", root);
    for (const char* part : {"limilLabel", "manyPriLabel"})
        Engine::GameObject::Create(part, counted)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<ItemBuyView>();
    view->manager = &manager;
    // The number is what remains, maxNum 5 less hadNum 2. The guild shop takes its word from the
    // numbered texts, the western-treasure shop from the keyed ones; colours and unit are the
    // same.
    const struct {
        int shopType;
        std::string limit;
    } cases[] = {{ShopManager::Guild, "[d7bd70]Left [-][47af2f]3[-][d7bd70] pcs[-]"},
                 {ShopManager::WesternTreasure, "[d7bd70]Exchangeable [-][47af2f]3[-][d7bd70] pcs[-]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shopType);
        auto good = std::make_shared<ShopVO>(Row(c.shopType, 9, 509, "2,100,100"));
        good->maxNum = 5;
        good->hadNum = 2;
        view->SetGrowup(good, 0);
        EXPECT_EQ(counted->FindChild("limilLabel")->GetComponent<Engine::UILabel>()->text(), c.limit);
    }
    Engine::Object::DestroyImmediate(root);
}

TEST_F(ShopManagerTestForPanel, AGuildGoodAboveTheGuildsLevelNamesTheLevelItNeeds) {
    Engine::Scene scene;
    scene.MakeActive();
    manager.ports.describeItem = [](int) { return std::optional<ShopGoods>(ShopGoods{.name = "good"}); };
    manager.ports.text = [](int id) {
        return id == 407 ? std::string("Guild level ") : std::string(" needed");
    };
    Engine::GameObject* root = Engine::GameObject::Create("cell");
    for (const char* part : {"nameLabel", "priceLabel"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
    for (const char* part : {"moneyImage", "sellUP"}) Engine::GameObject::Create(part, root);
    auto* cell = root->AddComponent<GuildShopItem>();
    cell->manager = &manager;
    auto good = std::make_shared<ShopVO>(Row(3, 7, 507, "2,120,120"));
    good->buyLevel = 3;
    // The good needs level 3. At guild level 2 the price label holds the requirement instead,
    // moves left to x -63 and loses the currency icon. Level 3 is already enough, and as the cell
    // is reused, that pass must undo all three changes.
    const struct {
        int guildLevel;
        std::string price;
        Engine::Vector3 at;
        bool currency;
    } cases[] = {{2, "[ff645c]Guild level 3 needed[-]", {-63.f, -63.f, 0.f}, false},
                 {3, "[d7bd70]120[-]", {-9.f, -63.f, 0.f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guildLevel);
        // The cell takes the guild's level from the model when setNum runs, so the level is
        // written first.
        manager.Model().guildShopLv = c.guildLevel;
        cell->setNum(0, good);
        Engine::GameObject* price = root->FindChild("priceLabel");
        EXPECT_EQ(price->GetComponent<Engine::UILabel>()->text(), c.price);
        EXPECT_EQ(price->LocalPosition(), c.at);
        EXPECT_EQ(root->FindChild("moneyImage")->ActiveSelf(), c.currency);
    }
    Engine::Object::DestroyImmediate(root);
}

// SplitData groups the goods by tab and keeps those the lord's level allows. The minimum level is
// included and the disappearing level is not: a good with 30 and 50 shows from 30 to 49. A
// disappearing level of 0 means it stays, as good 2 does at level 90.
TEST(ImperialShop, GoodsShowFromTheirLevelUntilTheyDisappear) {
    ShopDic rows;
    const auto good = [&rows](int id, int tab, int minLevel, int disappear) {
        ShopConfig row = Row(2, id, 500 + id, "2,1,1");
        row.tabId(tab);
        row.minLevel(minLevel);
        row.disappearLv(disappear);
        rows[id] = std::make_shared<ShopVO>(row);
    };
    good(1, 1, 30, 50);
    good(2, 2, 30, 0);
    good(3, 4, 1, 0); // no such tab
    // A tab without goods may be missing from the result altogether, so it is searched for and
    // counted as 0.
    const auto count = [&rows](int level, int tab) {
        const auto tabs = ImperialShopPanelView::SplitData(rows, level);
        const auto it = tabs.find(tab);
        return it == tabs.end() ? 0u : it->second.size();
    };
    EXPECT_EQ(count(29, 1), 0u);
    EXPECT_EQ(count(30, 1), 1u);
    EXPECT_EQ(count(49, 1), 1u);
    EXPECT_EQ(count(50, 1), 0u);
    EXPECT_EQ(count(90, 2), 1u);
    EXPECT_TRUE(ImperialShopPanelView::SplitData(rows, 90).count(4) == 0);
    // A row without a limit is never sold out.
    ShopVO unlimited(Row(2, 9, 509, "2,1,1"));
    unlimited.hadNum = 40;
    EXPECT_FALSE(ImperialShopItem::SoldOut(unlimited));
    // Sold out begins when the bought count equals the limit, here 40 of 40.
    unlimited.maxNum = 40;
    EXPECT_TRUE(ImperialShopItem::SoldOut(unlimited));
}

TEST_F(ShopManagerTestForPanel, ALockedImperialTabSaysItsLevel) {
    // One opening level for each tab, in order. At level 12 the tabs needing 1 and 10 are open and
    // the one needing 20 is locked.
    SetConst(553, {1, 10, 20});
    user->Account.level = 12;
    std::vector<std::pair<int, std::string>> shown;
    manager.ports.showSysmsgWith = [&shown](int id, std::string arg) { shown.emplace_back(id, arg); };
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialShop");
    for (int tab = 1; tab <= 3; ++tab) {
        Engine::GameObject* view = Engine::GameObject::Create("scrollView" + std::to_string(tab), root);
        view->AddComponent<Engine::UIPanel>();
    }
    auto& view = *root->AddComponent<ImperialShopPanelView>();
    view.manager = &manager;
    // Toggles count from 0 while tab ids and the scroll view names count from 1, so toggle 1 opens
    // tab 2, whose view is scrollViews[1].
    view.onTabToggle(1);
    EXPECT_EQ(view.tabId(), 2);
    ASSERT_EQ(view.scrollViews.size(), 3u);
    EXPECT_TRUE(view.scrollViews[1]->ActiveSelf());
    EXPECT_FALSE(view.scrollViews[0]->ActiveSelf());
    // Showing a tab also sets its scroll position and clip offset.
    EXPECT_EQ(view.scrollViews[1]->LocalPosition(), (Engine::Vector3{18.f, 7.f, 0.f}));
    EXPECT_EQ(view.scrollViews[1]->GetComponent<Engine::UIPanel>()->clipOffset(),
              (Engine::Vector2{43.f, 0.f}));
    // Tab 3 needs level 20. The refusal must come before anything is switched, or the window would
    // be left with no tab shown; it only reports message 204 with the missing level as text.
    view.onTabToggle(2);
    EXPECT_EQ(view.tabId(), 2);
    EXPECT_TRUE(view.scrollViews[1]->ActiveSelf()) << "a locked tab leaves the shown one";
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{204, "20"}}));
    Engine::Object::DestroyImmediate(root);
}

TEST_F(ShopManagerTestForPanel, TheImperialShopOpensOnItsFirstTabWhicheverWasLeftShown) {
    SetConst(553, {1, 10, 20});
    user->Account.level = 12;
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialShop");
    for (int tab = 1; tab <= 3; ++tab)
        Engine::GameObject::Create("scrollView" + std::to_string(tab), root)->AddComponent<Engine::UIPanel>();
    // The tab buttons are numbered from 0, unlike the scroll views, so tab2 belongs to the third
    // tab.
    for (int tab = 0; tab < 3; ++tab) Engine::GameObject::Create("tab" + std::to_string(tab), root);
    auto& view = *root->AddComponent<ImperialShopPanelView>();
    view.manager = &manager;
    // Leaves the second tab shown, so that initData has a choice to reset; on a fresh view the
    // check for tab 1 could pass without it.
    view.onTabToggle(1);
    ASSERT_EQ(view.tabId(), 2);
    view.initData();
    EXPECT_EQ(view.tabId(), 1);
    EXPECT_TRUE(view.scrollViews[0]->ActiveSelf());
    EXPECT_FALSE(view.scrollViews[1]->ActiveSelf());
    EXPECT_FALSE(root->FindChild("tab2")->ActiveSelf()) << "the third tab opens at level 20";
    Engine::Object::DestroyImmediate(root);
}

// Only the level changes between the two counts, and the test does not call updateData again. The
// good can appear only if the window itself regroups its goods when the account signal fires.
TEST_F(ShopManagerTestForPanel, TheImperialGoodsFollowTheLordsLevelWhileTheWindowLives) {
    Engine::Scene scene;
    scene.MakeActive();
    ShopConfig row = Row(2, 1, 501, "2,1,1");
    row.tabId(1);
    row.minLevel(30);
    manager.Model().imperialShopDic[1] = std::make_shared<ShopVO>(row);
    // The signal is in place before the window is built and updated, so there is something for it
    // to listen to.
    manager.accInfoChange = std::make_shared<Core::UserInfoChangeSignal>();
    user->Account.level = 29;
    Engine::GameObject* root = Engine::GameObject::Create("ImperialShop");
    auto* view = root->AddComponent<ImperialShopPanelView>();
    view->manager = &manager;
    view->updateData();
    const auto goods = [view] { return view->tabDic().count(1) ? view->tabDic().at(1).size() : 0u; };
    EXPECT_EQ(goods(), 0u);
    user->Account.level = 30;
    manager.accInfoChange->Dispatch();
    EXPECT_EQ(goods(), 1u) << "the level that opens the good shows it at once";
    // The view goes with its root, so neither view nor the goods lambda may be used after this.
    // The last dispatch has to pass without reaching the destroyed window.
    Engine::Object::DestroyImmediate(root);
    user->Account.level = 20;
    manager.accInfoChange->Dispatch(); // a closed window hears nothing
}

TEST_F(ShopManagerTestForPanel, TheGuildShopOpenedFromACampAsksTheCampToRefreshItsMarkerWhenItHides) {
    Engine::Scene scene;
    scene.MakeActive();
    int refreshed = 0;
    std::vector<std::string> handed;
    // The camp travels as an opaque value. The cast throws unless the port receives the string
    // itself, so the window must unwrap the list's first element and not pass on the whole list.
    manager.ports.campRefresh = [&](const std::any& camp) -> std::function<void()> {
        handed.push_back(std::any_cast<std::string>(camp));
        return [&refreshed] { ++refreshed; };
    };
    Engine::GameObject* root = Engine::GameObject::Create("GuildShop");
    auto* view = root->AddComponent<GuildShopPanelView>();
    view->manager = &manager;
    // With no camp handed over there is no callback to run, and hiding must still work.
    view->OnDeferHide();
    EXPECT_EQ(refreshed, 0) << "opened without a camp";
    EXPECT_TRUE(view->CallOperation(
        "setData", std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("camp 3")})));
    // The port is asked once, at the hand-over; the window keeps the callback it returns until it
    // hides.
    EXPECT_EQ(handed, std::vector<std::string>{"camp 3"});
    EXPECT_EQ(refreshed, 0) << "the camp refreshes on the hide, not on the hand-over";
    view->OnDeferHide();
    EXPECT_EQ(refreshed, 1);
    Engine::Object::DestroyImmediate(root);
}

TEST(AutoHeroSelectView, TheHeroWordComesBackInItsOrder) {
    AutoHeroSelectView view;
    // The low byte comes first: 0x304 holds 4 in its low byte and 3 in the next, hence the order
    // {4, 3}.
    view.initSendHeroList(0x304, 0b101);
    EXPECT_EQ(view.selectHeros(), (std::vector<int>{4, 3}));
    EXPECT_EQ(view.ChosenWord(), 0x304u);
    for (int hero : {7, 8, 9}) EXPECT_TRUE(view.SelectHeroHead(hero));
    EXPECT_FALSE(view.SelectHeroHead(10)); // a sixth hero
    EXPECT_EQ(view.selectHeros().size(), 5u);
    // Choosing a hero again removes it, so false means "not chosen now" and covers both a refusal
    // and a removal. The others close up in order, and a place becomes free for the next check.
    EXPECT_FALSE(view.SelectHeroHead(3)); // dropped
    EXPECT_EQ(view.selectHeros(), (std::vector<int>{4, 7, 8, 9}));
    // A hero beyond a byte is never chosen.
    EXPECT_FALSE(view.SelectHeroHead(300));
    // 255 is the largest id one byte holds. With only four heroes chosen there was room for 300,
    // so it was its size that kept it out.
    EXPECT_FALSE(AutoHeroSelectView::Offerable(256));
}

} // namespace
} // namespace Vek::Module::Shop::Testing
