// The soul awakening window's awaken button: its request waits for the server however long
// the awakening takes, so clearing the normal requests (as their time-out does) keeps it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseSoulAwake.h"
#include "items/horseview/HorseWindowServices.h"
#include "net/Session.h"
#include "proto/C_Horse_Soulwake_0x503.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

TEST_F(HorseFixture, TheAwakenRequestOutlivesTheNormalRequests) {
    auto scene = std::make_unique<Engine::Scene>();
    scene->MakeActive();
    List(Record(kSoulA, 950, {0x01000000u}));
    HorseWindowServices services;
    services.packetManerger = &pm;
    HorseWindowServices::current = &services;
    auto* view = Engine::GameObject::Create("HorseSoulAwake")->AddComponent<HorseSoulAwake>();
    view->HorseAwake();
    EXPECT_TRUE(Sent<PB::C_Horse_Soulwake_0x503>().empty()) << "no soul handed over yet";
    view->UpdataHorseAwake(Held<HorseSoulItem>(950));
    view->HorseAwake();
    const auto sent = Sent<PB::C_Horse_Soulwake_0x503>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->uid, 950u);
    EXPECT_EQ(sent[0]->type, 0u);
    AckAll();
    pm.Clear(Core::Session::Norm, {Core::SocketId::Main});
    EXPECT_EQ(Pending(), 1u) << "the awakening still waits for 0x503";
    scene.reset();
    HorseWindowServices::current = nullptr;
}

} // namespace
} // namespace Vek::Module::Horse::Testing
