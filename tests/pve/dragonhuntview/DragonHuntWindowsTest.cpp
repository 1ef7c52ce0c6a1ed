// The dragon hunt's buy and sign windows: the price of the chosen tries by the day's
// purchases with the 0.7-second press interval, a chooser with nothing left to buy, and
// the sign window with a sign already in use.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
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
        prices.value = {10, 20, 50};
        service.constVarsConfigSet->Add(957, std::move(prices));
        service.ports.vipBuyCount = [this] { return allowance; };
        Dungeon::DungeonViewPorts::Current().now = [this] { return now; };
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            sysmsgs.push_back(id);
        };
        DragonHuntViewPorts::Current().closeMenu = [this](int menu) { closed.push_back(menu); };
        DragonHuntViewPorts::Current().confirm = [this](int id, std::vector<std::string>,
                                                        std::function<void()>) { sysmsgs.push_back(id); };
    }
    void TearDown() override {
        Dungeon::DungeonViewPorts::Current() = {};
        DragonHuntViewPorts::Current() = {};
    }
    DragonHuntBuyView* MakeBuy() {
        GameObject* root = GameObject::Create("DragonHuntBuy");
        for (const char* name : {"boughtLabel", "priceLabel"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        GameObject* field = GameObject::Create("countField", root);
        GameObject::Create("countLabel", field)->AddComponent<Engine::UILabel>();
        GameObject::Create("buyBtn", root);
        return root->AddComponent<DragonHuntBuyView>();
    }
    std::string Label(GameObject* root, const char* path) const {
        return root->GetComponentAt<Engine::UILabel>(path)->text();
    }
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
    view->updateCountField(3);
    EXPECT_EQ(view->TotalPrice(), 120) << "20 + 50 + 50";
    EXPECT_EQ(Label(view->GetGameObject(), "priceLabel"), "120");
    view->updateCountField(0);
    EXPECT_EQ(view->Count(), 1) << "a count of 0 counts as 1";
    view->OnBuyButtonClick();
    now += 0.5f;
    view->OnBuyButtonClick();
    EXPECT_EQ(Purchases(), 1u) << "two presses 0.5 seconds apart buy once";
    EXPECT_EQ(closed, std::vector<int>{412}) << "the window closes without waiting for the reply";
}

TEST_F(DragonHuntWindowsTest, WithTheAllowanceUsedUpTheCountStaysOne) {
    allowance = 2;
    service.model().todayBuyCount = 3;
    DragonHuntBuyView* view = MakeBuy();
    view->OpenPanel();
    const auto* field = view->GetGameObject()->GetComponentAt<Widgets::CountField>("countField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->CountMax(), 0);
    EXPECT_EQ(view->Count(), 1);
    EXPECT_EQ(view->TotalPrice(), 50) << "the price of purchase number 3";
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
    service.dhRefresh = service.isAuToRefersh = true;
    for (const char* name : {"closeBtn", "preciousBtn"}) {
        GameObject* button = root->FindChild(name);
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
    for (const char* name : {"labelSign", "labelMultiplying"})
        GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<DragonHuntSignView>();
    view->UpdateView();
    EXPECT_EQ(Label(root, "labelSign"), "0");
    view->ClickUsingSign();
    EXPECT_EQ(sysmsgs, std::vector<int>{1312});
    service.model().isUsingSign = false;
    view->ClickUsingSign();
    EXPECT_EQ(sysmsgs, (std::vector<int>{1312, 1313})) << "a held sign asks for confirmation";
}

} // namespace
} // namespace Vek::Module::DragonHunt
