// The escort-cart window and its panels as the shipped template builds them, over the
// recorded service of CartTestKit.

#include "CartTestKit.h"

#include "engine/inject/Context.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guild/cart/view/CartAnimation.h"
#include "guild/cart/view/CartMediator.h"
#include "guild/cart/view/CartReportPanel.h"
#include "guild/cart/view/CartRobPanel.h"
#include "guild/cart/view/CartSelectPanel.h"
#include "guild/cart/view/CartView.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/cart/view/CartWindows.h"
#include "proto/S_Cart_Info_0x1A0.h"
#include "proto/S_Cart_Panel_0x1A1.h"
#include "proto/S_Cart_SingleInfo_0x1AD.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

namespace Vek::Module::Cart::Testing {
namespace {

// Builds the shipped Cart window for each test and drives it from the outside: carts go in through
// refreshList, packets through the service, clicks through the event listeners and time through a
// virtual clock. The fixture ties the window to the service's model, so a change the service makes
// can be read off the labels and panels. Requests come back from Sent() as packet ids; a bare
// Sent() just before the step under test drops the earlier ones, so that the next call holds that
// step's traffic alone. System messages go to a vector of ids. The ports reached through
// CartViewPorts::Current() outlast a fixture, so a handler that captures test data must not stay
// in them.
class CartViewTest : public CartFixture {
protected:
    void SetUp() override {
        CartFixture::SetUp();
        // Registration comes before the window is instantiated, because the CartView looked up
        // below is a component the template has to create.
        RegisterCartTemplateComponents();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        service.initConfig();
        // The handler keeps the message id and drops the text arguments. It captures the fixture,
        // which is why TearDown empties the port again.
        CartViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            shown.push_back(id);
        };
        root = Vek::Testing::InstantiateShippedWindow("Cart");
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<CartView>();
        ASSERT_NE(view, nullptr);
        // The fixed seed is set before a test lays out its first list, so the random placement
        // repeats from run to run.
        view->ran.seed(7);
        view->SetModel(&service.Model());
    }
    void TearDown() override {
        // Cleared before the base fixture goes, since the handler writes into a member of this
        // object.
        CartViewPorts::Current().showSysmsg = nullptr;
        CartFixture::TearDown();
    }

    // `count` carts of other players; `ownFaction` of them share the player's faction.
    std::vector<CartPtr> Carts(std::size_t count, std::size_t ownFaction = 0) {
        std::vector<CartPtr> carts;
        for (std::size_t i = 0; i < count; ++i) {
            auto cart = std::make_shared<CartVO>();
            // Ids count up from 9000, so a single cart can be picked out by its id later, as
            // FindCart does with 9001.
            cart->playerId = 9000 + static_cast<std::uint32_t>(i);
            // The first ownFaction carts get the player's faction and the rest get the next one
            // modulo 3, which differs from it for factions 0 to 2: a player of faction 2 meets
            // carts of faction 0.
            cart->faction = i < ownFaction ? user->Account.faction : (user->Account.faction + 1) % 3;
            cart->timeEnd = 600;
            carts.push_back(cart);
        }
        return carts;
    }
    // Counts active objects and not the size of animations(), because the window keeps its cart
    // objects and switches them off when there is no record for them.
    std::size_t ShownCarts() const {
        std::size_t count = 0;
        for (CartAnimation* object : view->animations())
            count += object->GetGameObject()->ActiveSelf() ? 1 : 0;
        return count;
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* root = nullptr;
    CartView* view = nullptr;
    std::vector<int> shown;
};

// The window has ten cart objects, so of twelve records two get none. When the list shrinks to
// three, the other seven objects go inactive but keep their old record, now marked isRmove. The
// new records must stay unmarked, or carts still on the road would count as gone.
TEST_F(CartViewTest, TwelveCartsShowTenThreeHideTheOtherSevenAsRemoved) {
    ASSERT_EQ(view->animations().size(), 10u);
    view->refreshList(Carts(12));
    EXPECT_EQ(ShownCarts(), 10u);
    EXPECT_TRUE(view->hasCart);
    const std::vector<CartPtr> three = Carts(3);
    view->refreshList(three);
    EXPECT_EQ(ShownCarts(), 3u);
    for (std::size_t i = 3; i < 10; ++i) EXPECT_TRUE(view->animations()[i]->Cart()->isRmove) << i;
    for (const CartPtr& cart : three) EXPECT_FALSE(cart->isRmove);
}

// Needs the real sprite sheet, so it reads the atlas from the source tree and builds a second
// window with it; the fixture's own window was built before the atlas source was set.
TEST_F(CartViewTest, TheShippedSheetGivesEachColourItsCartFramesAndEachFactionItsFlagFrames) {
    std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/assets/src/ui/CartAtlas.uiatlas");
    const std::string sheet{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const Engine::AtlasPtr atlas = Engine::AtlasFile::Read("CartAtlas", sheet);
    ASSERT_NE(atlas, nullptr);
    // The source answers for one atlas name and gives null for others. It is reset as soon as the
    // window exists, so that later windows are not built from this test's sheet.
    UI::SetTemplateAtlasSource(
        [atlas](const std::string& name) { return name == "CartAtlas" ? atlas : nullptr; });
    Engine::GameObject* shipped = Vek::Testing::InstantiateShippedWindow("Cart");
    UI::SetTemplateAtlasSource(nullptr);
    ASSERT_NE(shipped, nullptr);
    auto* window = shipped->GetComponent<CartView>();
    window->SetModel(&service.Model());
    std::vector<CartPtr> carts = Carts(5);
    // Types 0 to 4 go with factions 0, 1, 2, 0, 1, so the five colours and the three flags all
    // occur. Cart 3, for example, must show the frames of FIX[3] with the flag of FAXTION[0].
    for (std::size_t k = 0; k < carts.size(); ++k) {
        carts[k]->cartType = static_cast<std::uint32_t>(k);
        carts[k]->faction = static_cast<std::uint32_t>(k % 3);
    }
    window->refreshList(carts);
    for (std::size_t k = 0; k < carts.size(); ++k) {
        const CartAnimation* cart = window->animations()[k];
        const std::string colour = CartModel::FIX[k], faction = CartModel::FAXTION[k % 3];
        // The whole list is compared, so a missing, extra or misordered frame fails as well as a
        // wrong name.
        EXPECT_EQ(cart->Animation()->frames,
                  (std::vector<std::string>{colour + "_1", colour + "_2", colour + "_3", colour + "_4"}))
            << k;
        const auto* flag = cart->GetGameObject()->GetComponentAt<Engine::SpriteFrameAnimation>("flag");
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->frames, (std::vector<std::string>{faction + "_1", faction + "_2", faction + "_3"}))
            << k;
    }
    // The frames move on with the clock.
    const std::string first = window->animations()[0]->GetComponent<Engine::UISprite>()->spriteName;
    scene.RunFrames(*clock, 30);
    EXPECT_NE(window->animations()[0]->GetComponent<Engine::UISprite>()->spriteName, first);
}

// Cart k starts within kLeftSpread of its own left bound, kFirstLeft plus k steps, with the upper
// end excluded. The y values are random too, so the test asks which lane each falls in and not for
// exact heights.
TEST_F(CartViewTest, ThreeCartsStandOnThreeLanesFromTheirLeftBounds) {
    view->refreshList(Carts(3));
    std::set<int> lanes;
    for (int k = 0; k < 3; ++k) {
        const Engine::Vector3 at =
            view->animations()[static_cast<std::size_t>(k)]->GetGameObject()->LocalPosition();
        const int left = CartView::kFirstLeft + CartView::kLeftStep * k;
        EXPECT_GE(at.x, left) << k;
        EXPECT_LT(at.x, left + CartView::kLeftSpread) << k;
        // yarray holds a lower and an excluded upper bound per lane, so lane 1 reads entries 2 and
        // 3. A cart outside the lanes adds nothing to the set, which then falls short of three.
        for (int lane = 0; lane < 3; ++lane)
            if (at.y >= CartView::yarray[2 * lane] && at.y < CartView::yarray[2 * lane + 1])
                lanes.insert(lane);
    }
    EXPECT_EQ(lanes.size(), 3u);
}

// HideWhite is a toggle: the first call hides carts of the player's faction, the second brings
// them back. The player's own cart shares that faction and still has to stay visible.
TEST_F(CartViewTest, TheOwnFactionFilterKeepsTheOwnCart) {
    std::vector<CartPtr> carts = Carts(3, 2);
    // Carts 0 and 1 are both of the own faction; the player's id on cart 0 is what sets it apart
    // from cart 1 for the filter.
    carts[0]->playerId = kOwn;
    view->refreshList(carts);
    view->HideWhite();
    EXPECT_TRUE(view->animations()[0]->GetGameObject()->ActiveSelf()) << "the own cart";
    EXPECT_FALSE(view->animations()[1]->GetGameObject()->ActiveSelf()) << "another of the own faction";
    EXPECT_TRUE(view->animations()[2]->GetGameObject()->ActiveSelf()) << "another faction";
    view->HideWhite();
    EXPECT_TRUE(view->animations()[1]->GetGameObject()->ActiveSelf());
}

TEST_F(CartViewTest, TheCountdownShowsMinutesAndSecondsAndFinishesOnceAtZero) {
    // Whole hours drop out: 3700 seconds are 61 minutes and 40 seconds, and the 61 is shown as 01.
    EXPECT_EQ(MinutesSeconds(3700), "01:40");
    PB::S_Cart_Info_0x1A0 info;
    info.count = 1;
    info.cartType = 2;
    info.timeEnd(3700);
    service.cartInfo(info);
    auto* label = root->GetComponentAt<Engine::UILabel>("timeWidget/timeLable");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "01:40");
    EXPECT_TRUE(view->_runTime);
    // The own running cart leads the road, which counts down.
    service.cartList(PB::S_Cart_Panel_0x1A1{});
    // With one second left, three updates run past the end. Exactly one 0x1A4 may come of it, so
    // the finish must not be requested again while the time stands at zero.
    service.Model().MyCart->timeEnd = 1;
    Sent();
    service.update();
    service.update();
    service.update();
    EXPECT_FALSE(view->_runTime);
    EXPECT_EQ(label->text(), "00:00");
    EXPECT_EQ(Sent(), (std::vector<int>{0x1A4}));
}

// Selecting with the second argument true makes the highlight run to its target instead of
// jumping. From 1 to 3 it takes three rounds of the five cells plus two more, 3 * 5 + 2 = 17
// steps.
TEST_F(CartViewTest, TheHighlightFromColourOneToThreeTakesSeventeenStepsAndBlocksRequests) {
    CartSelectPanel* panel = view->selectPanel();
    ASSERT_NE(panel, nullptr);
    // The panel refuses to open at zero carts left, so one is granted first; currentType decides
    // where the highlight stands on opening.
    service.Model().leftCart = 1;
    service.Model().currentType = 1;
    view->OpenSelectPanel();
    ASSERT_EQ(panel->Cells().size(), 5u);
    EXPECT_EQ(panel->Highlighted(), 1);
    panel->SelectedId(3, true);
    EXPECT_EQ(panel->_gap, 4);
    EXPECT_EQ(panel->maxNum, 17);
    Sent();
    panel->StartCart();
    panel->requestRefresh(0);
    EXPECT_TRUE(Sent().empty()) << "nothing goes out while the highlight runs";
    int frames = 0, steps = 0;
    // The cap of 1000 frames turns a highlight that never stops into a failed check instead of a
    // hang.
    while (panel->_isRun && frames < 1000) {
        // The largest index seen is kept, so the check does not depend on what actionIndex holds
        // once the run has ended.
        steps = std::max(steps, panel->actionIndex);
        panel->Frame();
        ++frames;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(panel->Highlighted(), 3);
    // The same call that was swallowed during the run now goes out, which shows that the block
    // ends with the highlight.
    panel->requestRefresh(0);
    EXPECT_EQ(Sent(), (std::vector<int>{0x1A3}));
}

// With no carts left the view answers with a message and leaves the panel inactive.
TEST_F(CartViewTest, TheSelectPanelOpensOnlyWithCartsLeft) {
    service.Model().leftCart = 0;
    view->OpenSelectPanel();
    EXPECT_EQ(shown, (std::vector<int>{CartView::kNoCartsMessage}));
    EXPECT_FALSE(view->selectPanel()->GetGameObject()->ActiveSelf());
}

TEST_F(CartViewTest, TheRobChecksGoInOrder) {
    CartRobPanel* panel = view->robPanel();
    ASSERT_NE(panel, nullptr);
    CartModel& model = service.Model();
    // In the first row all five reasons to refuse hold at once, and each further row removes the
    // one just reported. The message therefore shows which check comes first: faction, robs left,
    // robbed twice, robbed by me, cooldown. In the last row nothing is left and the result is 0,
    // meaning the rob is allowed.
    struct Case {
        bool ownFaction;
        std::uint32_t robsLeft, robbed;
        bool robbedByMe;
        int cooldown, message;
    } const cases[] = {{true, 0, 2, true, 5, CartRobPanel::kOwnFactionMessage},
                       {false, 0, 2, true, 5, CartRobPanel::kNoRobsMessage},
                       {false, 1, 2, true, 5, CartRobPanel::kRobbedTwiceMessage},
                       {false, 1, 1, true, 5, CartRobPanel::kRobbedByMeMessage},
                       {false, 1, 1, false, 5, CartRobPanel::kCooldownMessage},
                       {false, 1, 1, false, 0, 0}};
    for (const Case& c : cases) {
        auto cart = std::make_shared<CartVO>();
        cart->playerId = 9001;
        cart->faction = c.ownFaction ? user->Account.faction : (user->Account.faction + 1) % 3;
        cart->robbedNum = c.robbed;
        cart->isRobed = c.robbedByMe;
        model.leftRob = c.robsLeft;
        model.pkCDTime = c.cooldown;
        panel->SetVO(cart);
        EXPECT_EQ(panel->RobRefusal(), c.message) << c.message;
    }
    // The panel still holds the cart of the last row, which nothing refuses, so Rob sends its
    // request.
    Sent();
    panel->Rob();
    EXPECT_EQ(Sent(), (std::vector<int>{0x1A5}));
}

// The buttons sit in a list row while the handling belongs to the report panel above it. Clicking
// them and watching the ports proves the whole way from row to panel.
TEST_F(CartViewTest, TheReportRowsButtonsReachThePanelUpTheTree) {
    std::vector<std::pair<int, std::vector<std::any>>> opened;
    std::vector<std::uint32_t> replays;
    CartViewPorts& ports = CartViewPorts::Current();
    ports.openMenuWith = [&](int menu, std::vector<std::any> parameters) {
        opened.emplace_back(menu, std::move(parameters));
    };
    ports.playReplay = [&](std::uint32_t id) { replays.push_back(id); };
    CartModel& model = service.Model();
    CartReportVO report;
    report.replayId = 77;
    report.player = std::make_shared<CommonUI::CommonPlayer>();
    report.player->name = "Rider";
    model.CartReportVOs = {report};
    // Set beforehand so that the opening of the panel can be seen to clear it.
    model.hasNewReport = true;
    Sent();
    view->OpenRank();
    EXPECT_EQ(Sent(), (std::vector<int>{0x1A9}));
    EXPECT_FALSE(model.hasNewReport);
    // The rows get their views while frames run, so GetCell is asked after two of them.
    scene.RunFrames(*clock, 2);
    CartReprotList* list = view->rankPanel()->reprotList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cells.size(), 1u);
    ASSERT_NE(list->cells[0]->GetCell(), nullptr);
    Engine::GameObject* row = list->cells[0]->GetCell()->GetGameObject();
    for (const char* button : {"shareButton", "playButton"}) {
        Engine::GameObject* target = row->FindChild(button);
        ASSERT_NE(target, nullptr) << button;
        Engine::UIEventListener::Get(target)->onClick(target);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, CartReportPanel::kShareMenu);
    ASSERT_EQ(opened[0].second.size(), 2u);
    // any_cast needs the exact stored type and throws on another, so this also pins the message
    // parameter to std::int32_t.
    EXPECT_EQ(std::any_cast<std::int32_t>(opened[0].second[0]), CartReportPanel::kShareMessage);
    EXPECT_EQ(std::any_cast<Battle::CommonReplayVO>(opened[0].second[1]).replayId, 77u);
    EXPECT_EQ(replays, (std::vector<std::uint32_t>{77}));
    ports.openMenuWith = nullptr;
    ports.playReplay = nullptr;
}

// The list keeps a proxy for each of the 20 reports but creates the row view for those in sight,
// so a long history stays cheap. GetCell gives null for a proxy without a view.
TEST_F(CartViewTest, TheReportListMakesRowsOnlyForTheReportsInSight) {
    CartModel& model = service.Model();
    for (std::uint32_t k = 0; k < 20; ++k) {
        CartReportVO& report = model.CartReportVOs.emplace_back();
        report.replayId = 100 + k;
        // Even numbers are wins, so the first row, checked below, has to show the win flag.
        report.isWin = k % 2 == 0;
        report.player = std::make_shared<CommonUI::CommonPlayer>();
        report.player->name = "Rider" + std::to_string(k);
        report.player->faction = 2;
        report.player->level = 40;
    }
    view->OpenRank();
    scene.RunFrames(*clock, 2);
    CartReprotList* list = view->rankPanel()->reprotList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cells.size(), 20u);
    std::size_t made = 0;
    for (CartReportCellProxy* proxy : list->cells) made += proxy->GetCell() ? 1 : 0;
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, 20u) << "rows out of sight have no view";
    CartReportCell* first = list->cells[0]->GetCell();
    ASSERT_NE(first, nullptr);
    Engine::GameObject* row = first->GetGameObject();
    EXPECT_EQ(first->source().replayId, 100u);
    EXPECT_TRUE(row->FindChild("flagWin")->ActiveSelf());
    EXPECT_EQ(row->GetComponentAt<Engine::UILabel>("faction/nameLabel")->text(),
              model.CartReportVOs[0].player->StepAndName());
    EXPECT_EQ(row->GetComponentAt<Engine::UISprite>("faction/flag")->spriteName,
              "T_CommonUI_SmallCountryFlag2");
    EXPECT_EQ(row->GetComponentAt<Engine::UILabel>("playerIcon/level")->text(), "40");
}

// A click does not open the panel by itself; it asks for the cart with 0x1AD, and the reply opens
// it. An NPC's id belongs to no player's cart, so the panel falls back on the record that was
// clicked.
TEST_F(CartViewTest, AClickOnAnNpcCartOpensTheRobPanelWithTheClickedRecord) {
    std::vector<CartPtr> carts = Carts(3);
    carts[1]->isNpc = true;
    carts[1]->name = "Bandits";
    carts[1]->robbedNum = 0;
    view->refreshList(carts);
    Sent();
    CartAnimation* npc = view->FindCart(carts[1]->playerId);
    ASSERT_NE(npc, nullptr);
    Engine::UIEventListener::Get(npc->GetGameObject())->onClick(npc->GetGameObject());
    EXPECT_EQ(Sent(), (std::vector<int>{0x1AD}));
    CartRobPanel* panel = view->robPanel();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << "the panel waits for the reply";
    PB::S_Cart_SingleInfo_0x1AD reply;
    reply.playerId = carts[1]->playerId;
    // The reply says 5 where the clicked record says 0. The label below reads 0/1, so the count
    // shown is the record's.
    reply.robbedCount = 5;
    reply.battlePoint = 1;
    Deliver(std::move(reply));
    ASSERT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->vo(), carts[1]) << "no player's cart has that id";
    Engine::GameObject* self = panel->GetGameObject();
    EXPECT_EQ(self->GetComponentAt<Engine::UILabel>("robbedNum")->text(), "0/1");
    EXPECT_EQ(self->GetComponentAt<Engine::UILabel>("player/nameLabel")->text(), "Bandits");
    EXPECT_EQ(self->GetComponentAt<Engine::UISprite>("player/flag")->spriteName,
              "T_CommonUI_SmallCountryFlag" + std::to_string(carts[1]->faction));
}

TEST_F(CartViewTest, AWindowHoldsItsMediatorFromWakingUntilItGoes) {
    Engine::Context context;
    // The window is not handed a context, so the test's own must be the first one for its bindings
    // to count.
    ASSERT_EQ(Engine::Context::First(), &context);
    context.injectionBinder().BindValue(service);
    context.mediationBinder().Bind<CartView, CartMediator>();
    // Built after the binding, because the fixture's window woke before there was one and got no
    // mediator here.
    Engine::GameObject* second = Vek::Testing::InstantiateShippedWindow("Cart");
    ASSERT_NE(second, nullptr);
    const CartView* secondView = second->GetComponent<CartView>();
    EXPECT_EQ(context.mediationBinder().MediatorCount(secondView), 1u);
    Engine::Object::DestroyImmediate(second);
    // The view is destroyed by now, so its pointer may serve as a lookup key and no more.
    EXPECT_EQ(context.mediationBinder().MediatorCount(secondView), 0u)
        << "a window gone must not leave a mediator behind";
}

} // namespace
} // namespace Vek::Module::Cart::Testing
