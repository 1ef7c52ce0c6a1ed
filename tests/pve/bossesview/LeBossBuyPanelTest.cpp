// The legend boss's try purchase window: the chosen tries priced by the day's purchases
// (past the list's end the last price applies), a chooser count of 0 counting as 1, one
// purchase for two presses within 0.7 seconds, a used-up VIP limit, and the bought line
// following the boss's purchase signal only while the window is shown.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_LegendBoss_BuyCount_0x198.h"
#include "proto/Codec.h"
#include "proto/ConstVarsConfig.h"
#include "proto/RequestTable.h"
#include "pve/bossesview/LeBossBuyPanelView.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "tests/net/NetTestKit.h"
#include "widgets/controls/CountField.h"

#include <gtest/gtest.h>

namespace Vek::Module::Dungeon {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// The window takes the day's purchases from the manager's model, the prices from the constants
// table and the limit from a port. Purchases reads the sent frames back, so a test can tell a
// press that bought from one that was held back.
class LeBossBuyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        service.manager = &manager;
        manager.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        PB::ConstVarsConfig prices;
        prices.id(LegendEquip::LegendEqConfigManager::kBuyPrice);
        // The n-th purchase of the day costs the n-th entry, and from the fourth on the price
        // stays 40.
        prices.value = {10, 20, 40};
        manager.constvarConfigset->Add(LegendEquip::LegendEqConfigManager::kBuyPrice, std::move(prices));
        DungeonViewPorts::Current().now = [this] { return now; };
        DungeonViewPorts::Current().legendBossBuyCount = [this] { return vipLimit; };
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    // Replaces the whole set of ports, which drops both lambdas that capture this fixture.
    void TearDown() override { DungeonViewPorts::Current() = {}; }
    LeBossBuyPanelView* MakeWindow() {
        GameObject* root = GameObject::Create("LegendEqBuy");
        for (const char* name : {"boughtLabel", "priceLabel"})
            GameObject::Create(name, root)->AddComponent<Engine::UILabel>();
        // The field gets its label here but no CountField; the view has put one on it by the time
        // openPanel returns.
        GameObject* field = GameObject::Create("countField", root);
        GameObject::Create("countLabel", field)->AddComponent<Engine::UILabel>();
        GameObject::Create("buyBtn", root);
        return root->AddComponent<LeBossBuyPanelView>();
    }
    std::string Label(LeBossBuyPanelView* view, const char* path) const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>(path)->text();
    }
    // Keeps the order of sending, with one entry for each purchase, so the size shows how many
    // presses got through.
    std::vector<std::uint32_t> Purchases() const {
        std::vector<std::uint32_t> counts;
        for (const auto& frame : sender.frames)
            if (frame.opcode == 0x198)
                counts.push_back(PB::DecodeAs<PB::C_LegendBoss_BuyCount_0x198>(frame.body)->count);
        return counts;
    }

    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    LegendEquip::LegendEqConfigManager manager;
    LegendEquip::LegendEqService service;
    std::unique_ptr<Engine::Scene> scene;
    int vipLimit = 5;
    float now = 100.f;
};

TEST_F(LeBossBuyPanelTest, TheChosenTriesArePricedByTheDaysPurchases) {
    struct Case {
        int bought, chosen, total;
    };
    // Two bought and three chosen cost the third price and twice the last one: 40 + 40 + 40 = 120.
    // One bought and one chosen cost the second, 20. A choice of 0 is priced as 1, so 10.
    const Case cases[] = {{2, 3, 120}, {0, 2, 30}, {1, 1, 20}, {0, 0, 10}};
    for (const Case& c : cases) {
        manager.model().today_buyed_num = c.bought;
        LeBossBuyPanelView* view = MakeWindow();
        view->openPanel();
        // Comes after openPanel, which sets the window up, and passes the count as the chooser
        // would report it.
        view->updateCountField(c.chosen);
        EXPECT_EQ(view->TotalPrice(), c.total) << c.bought << " bought, " << c.chosen << " chosen";
        EXPECT_EQ(Label(view, "priceLabel"), std::to_string(c.total));
        EXPECT_EQ(Label(view, "boughtLabel"), Text(123) + std::to_string(c.bought) + "/5");
    }
}

TEST_F(LeBossBuyPanelTest, TwoPressesWithinTheIntervalBuyOnce) {
    LeBossBuyPanelView* view = MakeWindow();
    view->openPanel();
    view->updateCountField(2);
    view->OnBuyButtonClick();
    // 0.5 seconds is inside the 0.7 second interval, so the second press must send nothing.
    now += 0.5f;
    view->OnBuyButtonClick();
    // The braces make a list with the single element 2, one purchase of two tries, and not two
    // elements.
    EXPECT_EQ(Purchases(), std::vector<std::uint32_t>{2}) << "two presses 0.5 seconds apart buy once";
}

TEST_F(LeBossBuyPanelTest, AUsedUpLimitLeavesTheCountAtOne) {
    vipLimit = 2;
    manager.model().today_buyed_num = 2;
    LeBossBuyPanelView* view = MakeWindow();
    view->openPanel();
    const auto* field = view->GetGameObject()->GetComponentAt<Widgets::CountField>("countField");
    ASSERT_NE(field, nullptr);
    // Two bought of two leave the chooser no room, yet the count stays at 1 and is priced as the
    // third purchase, 40.
    EXPECT_LE(field->CountMax(), 0);
    EXPECT_EQ(view->Count(), 1);
    EXPECT_EQ(view->TotalPrice(), 40);
}

TEST_F(LeBossBuyPanelTest, TheBoughtLineFollowsPurchasesOnlyWhileShown) {
    LeBossBuyPanelView* view = MakeWindow();
    view->openPanel();
    // The signal carries no number, so the model has to hold the new count before Dispatch.
    manager.model().today_buyed_num = 1;
    manager.model().equipBossBuyCountSignal.Dispatch();
    EXPECT_EQ(Label(view, "boughtLabel"), Text(123) + "1/5");
    EXPECT_EQ(view->TotalPrice(), 20);
    // Closing ends the subscription: the model goes on to 3, but the label keeps the text of the
    // last redraw.
    view->closePanel();
    manager.model().today_buyed_num = 3;
    manager.model().equipBossBuyCountSignal.Dispatch();
    EXPECT_EQ(Label(view, "boughtLabel"), Text(123) + "1/5") << "a hidden window no longer follows";
}

} // namespace
} // namespace Vek::Module::Dungeon
