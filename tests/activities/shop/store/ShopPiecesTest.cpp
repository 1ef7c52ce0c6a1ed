// The pieces every shop window shares and the buy window's description: the shopkeeper's
// line range and fading bubble, the currency counter following its item, the hero-soul
// route window, the description lines by item kind and the hero choice's glow.

#include "ShopTestKit.h"

#include "ui/text/Localized.h"

#include "activities/shop/store/AutoHeroSelectCell.h"
#include "activities/shop/store/GetSoulWayPanelView.h"
#include "activities/shop/store/ItemBuyView.h"
#include "activities/shop/store/MysteriousShopPanelView.h"
#include "activities/shop/store/PromoteView.h"
#include "activities/shop/store/ShopBasicPanelView.h"
#include "activities/shop/store/ShopMoneyCell.h"
#include "activities/shop/vip/VipService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/ItemModel.h"

#include <set>

namespace Vek::Module::Shop::Testing {
namespace {

using Engine::GameObject;

// An inventory item whose count the tests can change, with a fixed picture name and full name for
// the widgets to show.
class HeldItem final : public CommonUI::Item {
public:
    explicit HeldItem(std::int64_t count) : count_(count) {}
    std::uint32_t Key() const override { return 2; }
    std::string AssetName() const override { return "T_Gold"; }
    int Color() const override { return 3; }
    std::int64_t Count() const override { return count_; }
    // The count is stored before the change is raised, so a listener that reads Count() gets the
    // new value.
    void SetCount(std::int64_t count) override {
        count_ = count;
        OnItemChange();
    }
    std::optional<int> IconStyle() const override { return std::nullopt; }
    std::string FullName() const override { return "Hero soul"; }

private:
    std::int64_t count_;
};

// Turns a text id into a visible mark, so the expected strings below show which text was used and
// where.
std::string Text(int id) { return "<" + std::to_string(id) + ">"; }

TEST(ItemBuyDescription, LinesFollowTheItemKind) {
    ShopGoods equipment{.name = "Blade", .description = "sharp", .type = 22};
    equipment.equipment = ShopGoods::Equipment{3, 1200, Widgets::Prop{"Attack", "+40"}};
    // Copied once the equipment is filled in, so the two differ just in the missing first
    // property. Its line is then left out, but the line break before it stays.
    ShopGoods bareEquipment = equipment;
    bareEquipment.equipment->firstBase.reset();
    ShopGoods heroCard{.name = "Card", .description = "a hero", .type = 31};
    heroCard.hero = ShopGoods::Hero{"Archer", 88};
    // Used twice below: as item 601 it shows the number owned, as item 20039 it does not, so the
    // item id counts as well as the kind.
    const ShopGoods common{.name = "Herb", .description = "green", .type = 40, .count = 12};
    const ShopGoods plain{.name = "Gold", .description = "coins", .type = 3, .count = 500};
    const ShopGoods noCount{.name = "Box", .description = "closed", .type = 75, .count = 4};
    // 2500000 / 10000 gives the 250 in the expected line. The unit after it comes from the
    // Localized table, not from the text function passed in.
    const ShopGoods hoard{.name = "Ore", .description = "heavy", .type = 40, .count = 2500000};
    const struct {
        int itemId;
        ShopGoods goods;
        std::string text;
        std::optional<std::string> owned;
    } cases[] = {
        {501, equipment,
         "[d7bd70]<467> [-][47af2f]3[-]\n\r[d7bd70]<500> [-][47af2f]1200[-]\n\r[d7bd70]<468>Attack "
         "[-][47af2f]+40[-]",
         std::nullopt},
        {501, bareEquipment, "[d7bd70]<467> [-][47af2f]3[-]\n\r[d7bd70]<500> [-][47af2f]1200[-]\n\r",
         std::nullopt},
        {17101, heroCard, "[d7bd70]<527> [-][e88d21]Archer[-]\n\r[d7bd70]<528> [-][e88d21]88[-]",
         std::nullopt},
        {601, common, "green", "[d7bd70]<472><46>[-][47af2f]12[-]"},
        // A count from a million on reads in units of ten thousand.
        {603, hoard, "heavy",
         "[d7bd70]<472><46>[-][47af2f]250" + Utils::Localized::Instance().Replace(308) + "[-]"},
        {20039, common, "green", std::nullopt},
        {2, plain, "coins", std::nullopt},
        {602, noCount, "closed", std::nullopt},
    };
    for (const auto& c : cases) {
        // Describe is static and works from its arguments alone, so no scene or view is needed
        // here.
        const ItemBuyView::Description shown = ItemBuyView::Describe(c.itemId, c.goods, Text);
        EXPECT_EQ(shown.text, c.text) << c.goods.name;
        EXPECT_EQ(shown.owned, c.owned) << c.goods.name;
    }
}

class ShopPiecesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        scene.MakeActive();
        held = std::make_shared<HeldItem>(7);
        // Hands out whatever held points to at the time of the call, for any id. Replacing held
        // therefore affects later lookups, while a widget keeps the item it was given before.
        manager.ports.inventoryItem = [this](int id) -> std::shared_ptr<CommonUI::Item> {
            asked.push_back(id);
            return held;
        };
        manager.ports.text = Text;
        manager.ports.openMenu = [this](int id) { opened.push_back(id); };
        manager.ports.closeMenu = [this](int id) { closed.push_back(id); };
    }
    static std::string LabelAt(GameObject* root, const char* path) {
        return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }

    Engine::Scene scene;
    // Hides the base fixture's map of the same name, so that map has to be written as
    // ShopFixture::held in these tests.
    std::shared_ptr<HeldItem> held;
    std::vector<int> asked, opened, closed;
};

TEST_F(ShopPiecesTest, TheShopkeepersLineComesFromItsRangeAndTheBubbleFadesAfterATouch) {
    // The fade is then timed by the Advance calls below and not by real time, so the test neither
    // waits nor depends on the machine's speed.
    const auto clock = Engine::Time::UseVirtualClock();
    GameObject* root = GameObject::Create("Shop");
    GameObject* bubble = GameObject::Create("talkContainer", root);
    GameObject::Create("talkLabel", bubble)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<ShopBasicPanelView>();
    view->manager = &manager;
    // Nothing in the tree above adds the tween; the view puts it there itself and leaves it off.
    ASSERT_NE(view->taAlpha, nullptr);
    EXPECT_FALSE(view->taAlpha->Enabled()) << "the fade waits for a touch";

    view->minNum = 5;
    view->maxNum = 9;
    std::set<int> drawn;
    // The upper end is excluded, so 5 to 9 gives four lines. With even draws, the chance that 200
    // of them miss one of the four is far too small to matter.
    for (int n = 0; n < 200; ++n) {
        view->getWordsContent();
        drawn.insert(view->index);
    }
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8}));

    view->wordsHandler();
    EXPECT_TRUE(view->taAlpha->Enabled());
    EXPECT_FLOAT_EQ(view->taAlpha->delay, 3.f);
    EXPECT_FLOAT_EQ(view->taAlpha->duration, 3.f);
    EXPECT_FLOAT_EQ(view->taAlpha->from, 1.f);
    // 390 frames of a sixtieth make 6.5 seconds: 3 of delay, 3 of fading and half a second to
    // spare for the finish to be handled.
    for (int frame = 0; frame < 6.5 * 60; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_FALSE(view->taAlpha->Enabled());
    // The finish handler has to take itself off the list, or it would run again beside the new one
    // after the next touch.
    EXPECT_TRUE(view->taAlpha->onFinished.empty());
    EXPECT_FLOAT_EQ(view->taAlpha->from, 0.5f);
    EXPECT_FLOAT_EQ(view->taAlpha->to, 0.f);
}

TEST_F(ShopPiecesTest, TheMoneyCellFollowsItsItemUntilGivenAnother) {
    GameObject* root = GameObject::Create("Money");
    GameObject::Create("icon", root)->AddComponent<Engine::UISprite>();
    GameObject::Create("moneyLabel", root)->AddComponent<Engine::UILabel>();
    auto* cell = root->AddComponent<ShopMoneyCell>();
    cell->manager = &manager;
    // The id comes as a string and reaches the inventory port as a number.
    cell->setData("2");
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(root->FindChild("icon")->GetComponent<Engine::UISprite>()->spriteName, "T_Gold");
    EXPECT_EQ(LabelAt(root, "moneyLabel"), "7");
    // No setData follows: the label changes because SetCount raises the item's change event.
    held->SetCount(9);
    EXPECT_EQ(LabelAt(root, "moneyLabel"), "9");

    // Keeps the earlier item alive after held is replaced, so that it can still raise a change. If
    // the cell had stayed hooked to it, the label would read 50.
    const auto first = held;
    held = std::make_shared<HeldItem>(1);
    cell->setData("3");
    first->SetCount(50);
    EXPECT_EQ(LabelAt(root, "moneyLabel"), "1") << "the earlier item is no longer followed";
    Engine::Object::DestroyImmediate(root);
    // With the cell destroyed, a hook left on the item would call into a dead object here, so
    // destroying the cell has to unhook it.
    held->SetCount(2); // nothing follows it any more
}

TEST_F(ShopPiecesTest, TheSoulRouteShowsTheSoulsHeldAndLeadsOn) {
    GameObject* root = GameObject::Create("GetSoulWay");
    for (const char* name : {"nameLabel", "ownLabel"})
        GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<GetSoulWayPanelView>();
    view->manager = &manager;
    view->openPanel();
    // The route window looks up one fixed item, 20007, and takes both its name and its count from
    // it.
    EXPECT_EQ(asked, std::vector<int>{20007});
    EXPECT_NE(LabelAt(root, "nameLabel").find("Hero soul"), std::string::npos);
    EXPECT_EQ(LabelAt(root, "ownLabel"), "[d7bd70]<472> [-][47af2f]7[-][d7bd70] <470>[-]");
    view->goBreakView();
    view->goHeroSoulFb();
    EXPECT_EQ(opened, (std::vector<int>{79, 140}));
    // Both steps open a menu, but over the two calls menu 122 is closed once.
    EXPECT_EQ(closed, std::vector<int>{122});
}

TEST_F(ShopPiecesTest, AChosenHeroGlows) {
    GameObject* root = GameObject::Create("Hero");
    GameObject::Create("selectRoll", root);
    auto* cell = root->AddComponent<AutoHeroSelectCell>();
    // The test adds no effect of its own; the cell creates it on its object when it is added.
    auto* effect = root->GetComponent<Widgets::ColorEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal);
    cell->IsShow(true);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Addtive);
    // The glow is the additive effect with this colour. Unchoosing the hero below has to return
    // the effect to Normal, not just hide selectRoll.
    EXPECT_EQ(effect->colparam, (Widgets::Color32{0, 0, 0, 127}));
    EXPECT_TRUE(root->FindChild("selectRoll")->ActiveSelf());
    cell->IsShow(false);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal);
}

// The refresh bar draws the token it spends and dresses the automatic-refresh button for
// whether that refresh runs.
TEST_F(ShopPiecesTest, TheRefreshBarShowsItsTokenAndTheAutomaticRefreshsFace) {
    SetConst(122, {10});
    // The first value is the id of the token item, the same 20050 whose held count is changed
    // below.
    SetConst(412, {20050, 1});
    Vip::VipService vip;
    vip.vipConfigSet = std::make_shared<Vip::VipConfigSet>();
    Vip::VipConfig row;
    row.level(0);
    row.mysteriousShopBuyCount(5);
    vip.vipConfigSet->Add(0, std::move(row));
    user->Account.gold = 100;
    GameObject* root = GameObject::Create("proView");
    for (const char* group : {"gold_cost", "item_cost", "numBg", "autoMaskCollider", "autoMaskCollider2"})
        GameObject::Create(group, root);
    GameObject::Create("orderImage", root->FindChild("item_cost"))->AddComponent<Engine::UISprite>();
    GameObject::Create("autoRefreshBtn", root)->AddComponent<Engine::UISprite>();
    auto* bar = root->AddComponent<PromoteView>();
    bar->manager = &manager;
    bar->vipService = &vip;
    const auto sprite = [root](const char* path) {
        return root->FindChild(path)->GetComponent<Engine::UISprite>()->spriteName;
    };

    // The bar counts its tokens through the itemCount port, which reads the base map, while the
    // picture comes through inventoryItem. The two are set apart from each other.
    ShopFixture::held[20050] = 2;
    bar->setData();
    EXPECT_EQ(bar->Shown(), PromoteView::Mode::Token);
    EXPECT_EQ(sprite("item_cost/orderImage"), "T_Gold") << "the token's own picture";
    // The inventory port gives the same item for every id, so the picture's name alone would not
    // prove which item was asked for.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 20050), asked.end());

    ShopFixture::held[20050] = 0;
    bar->setData();
    // Without a token the bar falls back to gold. The button checks below build on that state, so
    // the test stops here if it is wrong.
    ASSERT_EQ(bar->Shown(), PromoteView::Mode::Gold);
    EXPECT_EQ(sprite("autoRefreshBtn"), PromoteView::kAutoIdleSprite);
    // One click starts the automatic refresh and the next stops it. The button's picture has to
    // follow at once, with no setData in between.
    bar->OnClickAutoBtn();
    EXPECT_TRUE(manager.mstsVO().isStarAutoRefresh);
    EXPECT_EQ(sprite("autoRefreshBtn"), PromoteView::kAutoRunningSprite);
    EXPECT_TRUE(root->FindChild("autoMaskCollider")->ActiveSelf());
    bar->OnClickAutoBtn();
    EXPECT_EQ(sprite("autoRefreshBtn"), PromoteView::kAutoIdleSprite);
    // The bar holds a plain pointer to vip, a local of this test, while the scene belongs to the
    // fixture and lives longer. Destroying the tree here ends the bar first.
    Engine::Object::DestroyImmediate(root);
}

// A purchase opens the warning tip over the shop; closing the shop takes the tip with it.
TEST_F(ShopPiecesTest, ClosingTheMysteriousShopClosesItsWarningTip) {
    GameObject* root = GameObject::Create("MythMarket");
    // This tree has no shopItem template: closing the shop has to work without any cells.
    GameObject::Create("srollview", root);
    auto* shop = root->AddComponent<MysteriousShopPanelView>();
    shop->manager = &manager;
    shop->OnDeferHide();
    EXPECT_EQ(closed, std::vector<int>{MysteriousShopPanelView::kWarnTipMenu});
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vek::Module::Shop::Testing
