// Batched name-plate records: requests made before one Load leave in one message and are
// all answered by the reply; a known record is served without a message; the battlefield
// kind takes the faction from the low word of the second parameter word.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_BField_OtherPlayerInfo_0x8B0.h"
#include "proto/C_NationWar_OtherPlayerInfo_0x830.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Player_BatchInfo_0x2B.h"
#include "tests/net/NetTestKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// Drives the player info service against a real packet manager whose sender, flow and login are
// test doubles. AddRequest collects ids with their callbacks, Load turns them into a message, and
// the recorded frames show what left. Replies are made by Batch and reach the service either by a
// direct call or through the packet manager. Sent both reads the recorded messages and
// acknowledges them, so a test that wants to see the raw opcodes has to look before calling it.
class PlayerInfoServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service = Engine::GameObject::Create("stage")->AddComponent<PlayerInfoService>();
        // Set before the frame below starts the component.
        service->packetManager = &packets;
        scene.RunFrames(*frames.clock, 1, 0.1); // starts it
    }
    // The ids of the requests sent since the last call, one list per message.
    template <class Request>
    std::vector<std::vector<std::uint32_t>> Sent(int opcode) {
        // Lets the manager pass its queued messages to the recording sender, so that they are
        // among the frames read next.
        packets.Update();
        std::vector<std::vector<std::uint32_t>> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode == opcode)
                if (auto request = PB::DecodeAs<Request>(frame.body)) out.push_back(request->playerId);
            // Runs for each frame, also one whose opcode was not asked for: the manager has to
            // hear that the message went out, whichever kind it was.
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        }
        // Emptied so that the next call reports only what was sent after this one.
        sender.frames.clear();
        packets.Update();
        return out;
    }
    static PB::S_Player_BatchInfo_0x2B Batch(std::uint32_t id, std::uint64_t info, std::uint64_t params2) {
        PB::S_Player_BatchInfo_0x2B batch;
        PB::CommonPlayerInfo player;
        player.userId = id;
        player.name("Zhao");
        player.info = info;
        player.params2(params2);
        batch.playerInfo.push_back(std::move(player));
        return batch;
    }

    Core::Testing::VirtualFrames frames;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Holds pointers to the sockets, flow, login and sender above; members are destroyed in
    // reverse order, so those outlive it.
    Core::PacketManager packets{PB::RequestTable::Instance()};
    Engine::Scene scene; // goes first, while the service's packet manager still stands
    PlayerInfoService* service = nullptr;
};

TEST_F(PlayerInfoServiceTest, TwoRequestsBeforeOneLoadSendTheIdOnceAndBothAreAnswered) {
    std::vector<std::string> answers;
    const auto keep = [&answers](const std::shared_ptr<CommonUI::CommonPlayer>& player) {
        answers.push_back(player->name);
    };
    // Id 42 is asked for twice and must appear once in the message, yet both callbacks have to be
    // kept.
    service->AddRequest(42, keep);
    service->AddRequest(42, keep);
    service->AddRequest(43, keep);
    service->Load();
    EXPECT_EQ(Sent<PB::C_NationWar_OtherPlayerInfo_0x830>(0x830),
              (std::vector<std::vector<std::uint32_t>>{{42, 43}}));
    service->Load();
    EXPECT_TRUE(Sent<PB::C_NationWar_OtherPlayerInfo_0x830>(0x830).empty()) << "on its way: not asked again";
    // Answers 42 only, and both of its callbacks run; 43 is still waiting.
    service->OnPlayerBatchInfo(Batch(42, 1, 0));
    EXPECT_EQ(answers, (std::vector<std::string>{"Zhao", "Zhao"}));
    // The record is known by now, so the third answer arrives with Load and without a reply. The
    // message list stays empty for 43 too, which is still on its way.
    service->AddRequest(42, keep);
    service->Load();
    EXPECT_EQ(answers.size(), 3u) << "a known record is served on the next Load";
    EXPECT_TRUE(Sent<PB::C_NationWar_OtherPlayerInfo_0x830>(0x830).empty());
    // A record in a reply that matches no request must not create an entry.
    service->OnPlayerBatchInfo(Batch(77, 1, 0));
    EXPECT_EQ(service->requestDict.count(77), 0u) << "nobody asked for it";
}

TEST_F(PlayerInfoServiceTest, TheBattlefieldKindAsksItsOwnWayAndTakesTheFactionFromTheSecondWord) {
    struct Case {
        int type;
        std::uint32_t faction;
    } const cases[] = {{0, 1}, {PlayerInfoService::kBattlefield, 2}};
    std::uint32_t id = 50;
    for (const Case& c : cases) {
        service->type = c.type;
        std::shared_ptr<CommonUI::CommonPlayer> got;
        // A fresh id for each case, 51 and then 52; a repeated one would be served from the first
        // case's record and send nothing.
        service->AddRequest(++id,
                            [&got](const std::shared_ptr<CommonUI::CommonPlayer>& player) { got = player; });
        service->Load();
        packets.Update();
        // Copied before the call below, which clears the recorded frames; that call is made for
        // its acknowledgement and its result is not needed.
        std::vector<int> opcodes = sender.Opcodes();
        Sent<PB::C_NationWar_OtherPlayerInfo_0x830>(0x830);
        EXPECT_EQ(opcodes, std::vector<int>{c.type == 1 ? 0x8B0 : 0x830}) << c.type;
        // Country 1 in the info word, 2 in the low word of the second word.
        packets.Handle(
            Core::SocketId::Main,
            Core::NetObject{std::make_shared<PB::S_Player_BatchInfo_0x2B>(Batch(id, 1, 0x700000002ull)),
                            nullptr});
        // The reply went in through the manager this time, and the callback's result is read after
        // this update. Of 0x700000002 the low 32 bits are 2, the battlefield faction; the 7 above
        // them must not leak in.
        packets.Update();
        ASSERT_TRUE(got) << c.type;
        EXPECT_EQ(got->faction, c.faction) << c.type;
    }
}

} // namespace
} // namespace Vek::Module::NationWar
