/*
 * Builds a worship manager wired to a VIP service, a user and a packet manager that writes into a
 * recording sender, so tests can check what the manager sends and shows without a server. SetUp
 * fills the config tables, the user and the ports first and calls Initialize last; TearDown calls
 * Cleanup while the members still exist. Tests seed the used draws with Word and SetCounts, act on
 * the manager, then read SentDraws, bubbles and messages. Both port recorders only append, so
 * their lists hold the calls of one test in order.
 */
#pragma once
// A worship service over small tables, a VIP service for its allowances and a packet
// manager whose sent frames are recorded.

#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipSignal.h"
#include "activities/shop/vip/VipService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Worship_Request_0x901.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Worship::Testing {

class WorshipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        vip.userData = user;
        vip.vipConfigSet = std::make_shared<Vip::VipConfigSet>();
        Vip::VipConfig row;
        row.level(0);
        row.silverWorshipFreeCount(3);
        row.equipWorshipFreeCount(1);
        row.stoneWorshipFreeCount(1);
        row.soulWorshipFreeCount(1);
        row.silverWorshipCount(5);
        row.equipWorshipCount(5);
        row.stoneWorshipCount(5);
        row.soulWorshipCount(5);
        // The key and the row's level are both 0, so the row is the same whether it is found by
        // key or read by level.
        vip.vipConfigSet->Add(0, std::move(row));
        manager.vipService = &vip;
        manager.userData = user;
        manager.packetManager = &packets;
        manager.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        manager.worshipConfigSet = std::make_shared<WorshipConfigSet>();
        SetConst(400, {10, 20, 40});
        SetConst(474, {30});
        SetConst(1360, {40});
        user->Account.level = 20;
        // Only menu 131 reports as open; a test that needs it closed has to replace this port.
        manager.ports.isMenuOpen = [](int menu) { return menu == 131; };
        manager.ports.setStructureBubble = [this](int structure, int menu, std::string icon, int priority) {
            bubbles.push_back({structure, menu, icon, priority});
        };
        manager.ports.showSysmsg = [this](int id, std::vector<std::string> args) {
            messages.push_back({id, args});
        };
        manager.Initialize();
    }
    void TearDown() override { manager.Cleanup(); }

    void SetConst(int id, std::vector<int> values) {
        Core::PB::ConstVarsConfig row;
        row.id(id);
        row.value = std::move(values);
        manager.constvarConfigset->Add(id, std::move(row));
    }
    // Packs two counters into one word, free draws in the high 16 bits and paid ones in the low
    // 16: Word(3, 2) is 0x30002. Nothing is masked, so paidUsed must stay below 65536 or it spills
    // into the free half.
    static std::uint32_t Word(std::uint32_t freeUsed, std::uint32_t paidUsed) {
        return (freeUsed << 16) | paidUsed;
    }
    void SetCounts(std::array<std::uint32_t, 4> words) {
        for (int t = 0; t < 4; ++t) manager.model().countNum[t] = words[static_cast<std::size_t>(t)];
    }
    // Returns the type and count of every 0x901 frame in sending order. The frames are not
    // cleared, so a second call repeats the earlier draws. A frame that fails to decode fails the
    // test but does not stop the loop.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> SentDraws() const {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != 0x901) continue;
            Core::PB::C_Worship_Request_0x901 m;
            EXPECT_TRUE(Core::PB::Decode(m, frame.body));
            out.push_back({m.worshipType, m.worshipCount});
        }
        return out;
    }
    struct Bubble {
        int structure, menu;
        std::string icon;
        int priority;
    };

    // Members are destroyed in reverse order, so the manager goes before the VIP service and
    // packet manager it points to, and the packet manager before the sockets, flow, login and
    // sender it was given.
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Vip::VipService vip;
    WorshipManager manager;
    std::vector<Bubble> bubbles;
    std::vector<std::pair<int, std::vector<std::string>>> messages;
};

} // namespace Vek::Module::Worship::Testing
