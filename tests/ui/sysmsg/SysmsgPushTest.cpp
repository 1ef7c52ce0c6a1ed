/*
 * Feeds system-message packets through a packet manager and records the ids that come out of the
 * message signal, to check that a destroyed manager no longer reacts.
 */
#include "net/PacketManager.h"
#include "proto/RequestTable.h"
#include "proto/S_System_SysMsg_0x41.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vek::Module::Sysmsg {
namespace {

struct SysmsgPushFixture : ::testing::Test {
    SysmsgPushFixture() {
        listener =
            SysmsgManager::Signal().AddListener([this](int id, const Core::SysmsgArgs&, const Core::SysmsgOk&,
                                                       const Core::SysmsgClose&) { shown.push_back(id); });
    }
    // The signal is reached without an instance and the callback captures this, so a listener left
    // behind would write into a destroyed vector on a later signal.
    ~SysmsgPushFixture() override { SysmsgManager::Signal().RemoveListener(listener); }

    void PushMessage(std::uint32_t id) {
        Core::PB::S_System_SysMsg_0x41 message;
        message.id = id;
        packets.Handle(
            Core::SocketId::Main,
            Core::NetObject{std::make_shared<Core::PB::S_System_SysMsg_0x41>(std::move(message)), nullptr});
    }

    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::vector<int> shown;
    Engine::ListenerId listener{};
};

TEST_F(SysmsgPushFixture, AManagerGoneBeforeThePacketManagerTakesItsPushesWithIt) {
    auto manager = std::make_unique<SysmsgManager>();
    manager->packetManager = &packets;
    manager->Initialize();
    PushMessage(7);
    manager.reset();
    // The packet manager is still alive here: a handler that survived the reset would run for 8 on
    // a freed manager.
    PushMessage(8);
    EXPECT_EQ(shown, std::vector<int>{7});
}

} // namespace
} // namespace Vek::Module::Sysmsg
