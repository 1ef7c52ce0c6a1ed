/*
 * Runs a real ShopManager against tables, a packet manager and ports that all live in memory, so a
 * test can call it and read back what it sent or asked for. SetUp fills the tables and ports and
 * then initializes the manager. Requests leave one at a time, so Sent first has Drain answer the
 * recorded frames until no more follow, then decodes those of one opcode. Frames stay recorded
 * until a test clears them, and the answered index has to be reset along with them. A separate
 * helper builds the object tree of the auto-buy window.
 */
#pragma once
// A shop service over a small shop table, a recording packet manager and recorded ports.

#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Store_AutoBuyRes_0x174.h"
#include "proto/S_Store_List_0x170.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Shop::Testing {

// Money is written as currency, price and current price, with several entries joined by a bar, as
// in "2,100,80|3,50,40". maxNum is a list of limits parted by commas, and an empty one means no
// limit.
inline ShopConfig Row(int type, int id, int itemId, std::string money, std::string maxNum = "",
                      int itemType = 0) {
    ShopConfig row;
    row.shopType(type);
    row.id(id);
    row.itemId(itemId);
    row.itemNum(1);
    row.MoneyType(std::move(money));
    row.maxNum(std::move(maxNum));
    row.itemType(itemType);
    return row;
}

// Tests write to held, kinds and guide to decide what the ports answer, and read messages,
// reported, rewards and counters to see what the manager asked for.
class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        manager.packetManager = &packets;
        manager.userData = user;
        manager.shopConfigSet = std::make_shared<ShopConfigSet>();
        manager.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        AddRow(Row(1, 1, 501, "2,100,80", "", 1));
        AddRow(Row(1, 2, 502, "2,100,80", "", 2));
        AddRow(Row(1, 3, 17101, "2,100,80", "", 6));
        AddRow(Row(2, 4, 601, "2,50,50", "5,10"));
        AddRow(Row(2, 5, 602, "2,100,80|3,50,40", "3"));
        AddRow(Row(4, 1, 701, "2,10,10", "", 1));
        AddRow(Row(5, 1, 801, "2,10,10", "", 1));
        SetConst(121, {3600});
        SetConst(124, {5});
        SetConst(583, {0});
        SetConst(585, {5});
        ShopPorts& p = manager.ports;
        // Looking up a missing id in the map adds it with 0, so an item that a test does not
        // mention counts as not held.
        p.itemCount = [this](int id) { return held[id]; };
        p.itemType = [this](int id) { return kinds[id]; };
        p.showSysmsg = [this](int id) { messages.push_back(id); };
        // Keeps just the reward words; the other three arguments are dropped, so tests cannot
        // check them.
        p.showRewards = [this](std::vector<std::uint64_t> words, std::vector<std::uint32_t>,
                               std::vector<std::uint32_t>, bool) { rewards.push_back(std::move(words)); };
        p.addCounter = [this](std::function<void(std::uint32_t)> c) {
            // Handles start at 1 because the number is raised first, so 0 is not given out.
            counters[++lastCounter] = std::move(c);
            return lastCounter;
        };
        p.removeCounter = [this](int handle) { counters.erase(handle); };
        p.guideStep = [this] { return guide; };
        p.reportGuideStep = [this](int step) { reported.push_back(step); };
        // Comes last so that the tables and ports are ready when the manager starts. Fixtures
        // built on this one replace ports afterwards.
        manager.Initialize();
    }
    // Runs before any member is destroyed, so the ports and the packet manager can still be used
    // while the manager cleans up.
    void TearDown() override { manager.Cleanup(); }

    void AddRow(ShopConfig row) {
        // Gives keys such as "2_4". The shop type is needed because id 1 occurs in types 1, 4 and
        // 5, and the key is built before the row is moved away.
        std::string key = std::to_string(row.shopType()) + "_" + std::to_string(row.id());
        manager.shopConfigSet->Add(key, std::move(row));
    }
    void SetConst(int id, std::vector<int> values) {
        Core::PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        manager.constvarConfigset->Add(id, std::move(row));
    }
    template <class M>
    std::vector<M> Sent(std::uint16_t opcode) {
        Drain();
        std::vector<M> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != opcode) continue;
            M m;
            // A body that fails to decode fails the test, but the message is still added, so the
            // count matches the frames of that opcode.
            EXPECT_TRUE(Core::PB::Decode(m, frame.body));
            out.push_back(std::move(m));
        }
        return out;
    }
    // Each request waits for its reply before the next goes out: answers every frame
    // sent so far with a reply that changes nothing, so the queued ones follow.
    void Drain() {
        // The size is read again on each round because Update() may send the next queued request,
        // which adds a frame to answer.
        while (answered < sender.frames.size()) {
            // A copy: answering sends the next request, which may move the list.
            const auto frame = sender.frames[answered++];
            // The frame is reported as sent before its reply is handed over, the order in which
            // the two would come from a real connection.
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
            std::shared_ptr<Core::PB::Message> reply;
            if (frame.opcode == 0x170) reply = std::make_shared<Core::PB::S_Store_List_0x170>();
            if (frame.opcode == 0x174) {
                auto none = std::make_shared<Core::PB::S_Store_AutoBuyRes_0x174>();
                none->result = 2;
                reply = none;
            }
            // Other opcodes, such as the refresh request 0x172, get no reply message; being
            // reported as sent and the update below are all they get.
            if (reply) packets.Handle(Core::SocketId::Main, Core::NetObject{reply, nullptr});
            packets.Update();
        }
    }
    void Tick(std::uint32_t delta) {
        // A counter may remove itself while it runs, which would erase from the map being walked.
        // With the copy, one that is removed during a tick still gets that tick.
        auto copy = counters;
        for (auto& [handle, call] : copy) call(delta);
    }

    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    // Declared after the packet manager it points to, so it is destroyed first.
    ShopManager manager;
    std::map<int, std::int64_t> held;
    std::map<int, int> kinds;
    std::vector<int> messages, reported;
    std::vector<std::vector<std::uint64_t>> rewards;
    std::map<int, std::function<void(std::uint32_t)>> counters;
    int lastCounter = 0, guide = 0;
    // Index of the first recorded frame that Drain has not answered yet.
    std::size_t answered = 0;
};

// The auto-buy settings window as its template holds it: six switch cells and five hero
// slots. Needs an active scene; the caller destroys the returned panel's object.
inline ShopAutoBuyPanel* AutoBuyWindow(ShopManager& manager) {
    Engine::GameObject* root = Engine::GameObject::Create("ShopAutoBuy");
    for (std::size_t i = 0; i < ShopAutoBuyPanel::kSwitches; ++i) {
        Engine::GameObject* cell = Engine::GameObject::Create("cell" + std::to_string(i), root);
        Engine::GameObject::Create("checkBox", cell);
        Engine::GameObject::Create("itemName", cell)->AddComponent<Engine::UILabel>();
        cell->AddComponent<ShopAutoBuyCell>();
    }
    Engine::GameObject* heroes = Engine::GameObject::Create("heroContainer", root);
    for (std::size_t k = 0; k < ShopAutoBuyPanel::kHeroSlots; ++k) {
        Engine::GameObject* slot = Engine::GameObject::Create("hero" + std::to_string(k), heroes);
        slot->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("heroImage", slot)->AddComponent<Engine::UISprite>();
        slot->AddComponent<ShopAutoBuyHeroCell>();
    }
    // Added once all the cells and slots exist, so the panel can find them. Its manager is set
    // just afterwards, so it is not yet there while the component is being added.
    auto* panel = root->AddComponent<ShopAutoBuyPanel>();
    panel->manager = &manager;
    return panel;
}

} // namespace Vek::Module::Shop::Testing
