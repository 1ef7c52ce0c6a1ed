// The dragon hunt's buy and sign windows: the price of the chosen tries by the day's
// purchases with the 0.7-second press interval, a chooser with nothing left to buy and
// one that a hidden window no longer follows, the sign window with a sign already in use,
// and its fade-out, which a reopened window never resumes.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/treasure/PreciousService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_Precious_BuyCount_0x995.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "pve/dragonhuntview/DragonHuntViews.h"
#include "tests/net/NetTestKit.h"
#include "widgets/controls/CountField.h"

#include <gtest/gtest.h>

namespace Vek::Module::DragonHunt {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// The scene is held by pointer so that TearDown can end it at a chosen moment, while the service
// and packet members that the windows use still exist.
class DragonHuntWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        service.constVarsConfigSet = std::make_shared<Core::ConstVarsTable>();
        PB::ConstVarsConfig prices;
        prices.id(957);
        // One price for each purchase of the day, in order. Past the end the last price goes on,
        // so the fourth and later purchases cost 50 as well.
        prices.value = {10, 20, 50};
        service.constVarsConfigSet->Add(957, std::move(prices));
        // The allowance is read through the fixture at each call, so a test can change it after
        // SetUp.
        service.ports.vipBuyCount = [this] { return allowance; };
        // Time for the press interval is a plain number that a test moves by hand. It is separate
        // from the engine clock that drives the fade.
        Dungeon::DungeonViewPorts::Current().now = [this] { return now; };
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            sysmsgs.push_back(id);
        };
        // Closing is only recorded and the window object stays active. A test that needs it hidden
        // has to switch it off itself.
        DragonHuntViewPorts::Current().closeMenu = [this](int menu) { closed.push_back(menu); };
        // Confirmation ids go into the same list as system messages, so one vector shows the order
        // of both. The callback is dropped, so nothing is ever confirmed.
        DragonHuntViewPorts::Current().confirm = [this](int id, std::vector<std::string>,
                                                        std::function<void()>) { sysmsgs.push_back(id); };
    }
    // The ports go first because their lambdas capture the fixture, then the scene with its
    // windows. The system clock comes back last, since the fade test installs a virtual one that
    // no later test would move.
    void TearDown() override {
        Dungeon::DungeonViewPorts::Current() = {};
        DragonHuntViewPorts::Current() = {};
        scene.reset();
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    // No CountField is added to the countField node here. The tests fetch one after OpenPanel and
    // stop with an ASSERT if the window has not supplied it.
    DragonHuntBuyView* MakeBuy() {
        GameObject* root = GameObject::Create("DragonHuntBuy");
        for (const char* name : {"boughtLabel", "priceLabel"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        GameObject* field = GameObject::Create("countField", root);
        GameObject::Create("countLabel", field)->AddComponent<Engine::UILabel>();
        GameObject::Create("buyBtn", root);
        return root->AddComponent<DragonHuntBuyView>();
    }
    // The widget on the root carries the alpha that the fade changes. It goes on before the view.
    DragonHuntSignView* MakeSign() {
        GameObject* root = GameObject::Create("DragonHuntSign");
        root->AddComponent<Engine::UIWidget>();
        for (const char* name : {"labelSign", "labelMultiplying"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        return root->AddComponent<DragonHuntSignView>();
    }
    std::string Label(GameObject* root, const char* path) const {
        return root->GetComponentAt<Engine::UILabel>(path)->text();
    }
    // Counts the recorded frames with the buy request's opcode, so it measures what was sent and
    // not what the window shows.
    std::size_t Purchases() const {
        std::size_t count = 0;
        for (const auto& frame : sender.frames) count += frame.opcode == 0x995 ? 1 : 0;
        return count;
    }

    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    DragonHuntService service;
    int allowance = 5;
    float now = 100.f;
    std::vector<int> sysmsgs, closed;
};

TEST_F(DragonHuntWindowsTest, TheChosenTriesArePricedByTheDaysPurchases) {
    service.model().todayBuyCount = 1;
    DragonHuntBuyView* view = MakeBuy();
    view->OpenPanel();
    // One purchase is already made, so the three tries are numbers 2, 3 and 4. They cost entries 1
    // and 2 of the table and then the last entry once more.
    view->updateCountField(3);
    EXPECT_EQ(view->TotalPrice(), 120) << "20 + 50 + 50";
    EXPECT_EQ(Label(view->GetGameObject(), "priceLabel"), "120");
    view->updateCountField(0);
    EXPECT_EQ(view->Count(), 1) << "a count of 0 counts as 1";
    view->OnBuyButtonClick();
    // Half a second is less than the 0.7-second interval, so the second press is ignored as a
    // whole: it sends no request, and the menu id is recorded once, not twice.
    now += 0.5f;
    view->OnBuyButtonClick();
    EXPECT_EQ(Purchases(), 1u) << "two presses 0.5 seconds apart buy once";
    EXPECT_EQ(closed, std::vector<int>{412}) << "the window closes without waiting for the reply";
}

TEST_F(DragonHuntWindowsTest, WithTheAllowanceUsedUpTheCountStaysOne) {
    // Three purchases against an allowance of two would leave minus one. The chooser's maximum
    // stops at 0, and the window's count still does not go below 1.
    allowance = 2;
    service.model().todayBuyCount = 3;
    DragonHuntBuyView* view = MakeBuy();
    view->OpenPanel();
    const auto* field = view->GetGameObject()->GetComponentAt<Widgets::CountField>("countField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->CountMax(), 0);
    EXPECT_EQ(view->Count(), 1);
    // Entry 3 lies past the end of the three prices, so the last one, 50, applies to a single try.
    EXPECT_EQ(view->TotalPrice(), 50) << "the price of purchase number 3";
}

TEST_F(DragonHuntWindowsTest, AHiddenBuyWindowNoLongerFollowsItsChooser) {
    DragonHuntBuyView* view = MakeBuy();
    view->OpenPanel();
    auto* field = view->GetGameObject()->GetComponentAt<Widgets::CountField>("countField");
    ASSERT_NE(field, nullptr);
    field->OnButtonPlusClick();
    EXPECT_EQ(view->Count(), 2) << "the shown window follows its chooser";
    // The chooser itself is still pressed after this. A count that stays at 2 therefore means the
    // window has stopped listening to it.
    view->OnDeferHide();
    field->OnButtonPlusClick();
    EXPECT_EQ(view->Count(), 2);
    view->OpenPanel();
    EXPECT_EQ(view->Count(), 1) << "every show starts the count at 1";
    // The chooser was pressed twice before the window was shown again. One press now gives 2, so
    // its own number was set back too and did not run on from the earlier presses.
    field->OnButtonPlusClick();
    EXPECT_EQ(view->Count(), 2) << "and follows the chooser again";
}

TEST_F(DragonHuntWindowsTest, TheUsedSignFadesAndClosesAndAReopenedWindowIsOpaque) {
    // The clock is replaced before the window is built, so the fade moves only with the frames run
    // below.
    const auto clock = Engine::Time::UseVirtualClock();
    service.model().signDragonCount = 1;
    int closeSignals = 0;
    Engine::Subscription counted(
        &DragonHuntSignal::DHSignUsingCloseSignal,
        DragonHuntSignal::DHSignUsingCloseSignal.AddListener([&] { ++closeSignals; }));
    DragonHuntSignView* view = MakeSign();
    GameObject* root = view->GetGameObject();
    const auto alpha = [root] { return root->GetComponent<Engine::UIWidget>()->alpha(); };
    scene->RunFrames(*clock, 2);
    view->Show();
    DragonHuntSignal::DHUseingSignSignal.Dispatch();
    // Forty frames take the fade to its end, while the ten further down cut into it halfway. A
    // longer fade would need both numbers looked at again.
    scene->RunFrames(*clock, 40);
    EXPECT_EQ(closed, std::vector<int>{DragonHuntSignView::kMenuId}) << "the fade's end closes the window";
    EXPECT_EQ(closeSignals, 1);
    EXPECT_FLOAT_EQ(alpha(), 0.f);
    view->Show();
    EXPECT_FLOAT_EQ(alpha(), 1.f);
    // A second use, closed by the player while it fades, then opened again.
    closed.clear();
    DragonHuntSignal::DHUseingSignSignal.Dispatch();
    scene->RunFrames(*clock, 10);
    // Stands in for the player's close, because the closeMenu port does not hide anything.
    root->SetActive(false);
    view->Show();
    // The same forty frames that finished the first fade, so a fade that went on after reopening
    // would show in the alpha, the menu list and the signal count.
    scene->RunFrames(*clock, 40);
    EXPECT_FLOAT_EQ(alpha(), 1.f) << "the cut fade does not resume";
    EXPECT_TRUE(closed.empty()) << "the reopened window stays open";
    EXPECT_EQ(closeSignals, 1);
    counted.Remove();
}

TEST_F(DragonHuntWindowsTest, TheBoardsCloseButtonClosesItsMenuAndItsTreasureButtonOpensTheOwnTreasures) {
    GameObject* root = GameObject::Create("DragonHunt");
    for (const char* name : {"closeBtn", "preciousBtn"}) GameObject::Create(name, root);
    auto* view = root->AddComponent<DragonHuntView>();
    PreciousService treasure;
    std::vector<int> opened;
    // The own player's road asks the window manager first; another player's never does.
    treasure.ports.checkMenuOpen = [&opened](int menu) {
        opened.push_back(menu);
        return false;
    };
    view->preciousService = &treasure;
    // Sets both refresh flags, so the later check can tell that the close button cleared each of
    // them.
    service.dhRefresh = service.isAuToRefersh = true;
    for (const char* name : {"closeBtn", "preciousBtn"}) {
        GameObject* button = root->FindChild(name);
        // Calls the handler the view put on the button directly, with no input or hit test in
        // between.
        Engine::UIEventListener::Get(button)->onClick(button);
    }
    EXPECT_EQ(closed, std::vector<int>{DragonHuntView::kMenuId});
    EXPECT_FALSE(service.dhRefresh || service.isAuToRefersh);
    EXPECT_EQ(opened.size(), 1u) << "the treasure window of the player's own red heroes";
}

TEST_F(DragonHuntWindowsTest, ASignInUseCannotBeUsedAgain) {
    service.model().isUsingSign = true;
    service.model().signDragonCount = 2;
    GameObject* root = GameObject::Create("DragonHuntSign");
    // This root has no UIWidget, unlike the one from MakeSign, and the window is never shown.
    // UpdateView and ClickUsingSign have to work without either.
    for (const char* name : {"labelSign", "labelMultiplying"})
        GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<DragonHuntSignView>();
    view->UpdateView();
    // Two signs are held, yet the label reads 0 as long as one is in use.
    EXPECT_EQ(Label(root, "labelSign"), "0");
    view->ClickUsingSign();
    EXPECT_EQ(sysmsgs, std::vector<int>{1312});
    service.model().isUsingSign = false;
    view->ClickUsingSign();
    // The list still holds the first refusal. The second click adds the confirmation id and no
    // second 1312.
    EXPECT_EQ(sysmsgs, (std::vector<int>{1312, 1313})) << "a held sign asks for confirmation";
}

} // namespace
} // namespace Vek::Module::DragonHunt
