#pragma once
// A guide manager over small guide data, a scenario player over small scenarios, a
// packet manager whose sent frames are recorded and a player folder of its own.

#include "data/persist/PersistService.h"
#include "guide/data/DataManager.h"
#include "guide/newbie/GuidePorts.h"
#include "guide/newbie/GuideTriggers.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guide/scenarios/ScenarioPorts.h"
#include "guide/scenarios/ScenariosManager.h"
#include "guide/scenarios/StepPipeline.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Player_GuideStep_0x24.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Player_GuideStep_0x24.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::NewbieGuide::Testing {

inline NewbieGuideConfig Row(int id, int scenario, int triggerId, TriggerType type = TriggerType::GuideStep) {
    NewbieGuideConfig row;
    row.id = id;
    row.ScenariosId = scenario;
    row.triggerId = triggerId;
    row.triggerType = type;
    return row;
}

// A scenario of one panel-guide step without a view: it ends as soon as it plays.
inline Scenarios::ScenarioConfig Scenario(int id, bool core = true) {
    Scenarios::ScenarioConfig scenario;
    scenario.id = id;
    Scenarios::ScenarioItemConfig item;
    item.id = id * 10;
    item.type = Scenarios::ScenarioType::PanelGuide;
    item.isCoreStep = core;
    scenario.items.push_back(item);
    return scenario;
}

class GuideFixture : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        std::filesystem::remove_all(folder);
        persist = std::make_shared<Core::PersistService>(
            [] {
                return std::optional<Core::PlayerServerIdentity>(Core::PlayerServerIdentity{7, "s1", 1});
            },
            [this] { return folder; });
        user->Account.level = 10;
        manager.packetManager = &packets;
        manager.userData = user;
        manager.pservice = persist;
        ports.isInBattle = [this] { return inBattle; };
        ports.battleLeaving = [] { return false; };
        ports.dungeonLevelPassed = [this](int level) { return level == passedLevel; };
        ports.dungeonChapterPassed = [](int chapter, int grade) { return chapter == 3 && grade == 2; };
        Scenarios::ScenarioPorts::Current().fightingHeroes = [this] { return fighting; };
        steps =
            NewbieGuideManager::GuideStepChange().AddListener([this](int step) { changes.push_back(step); });
    }
    void TearDown() override {
        NewbieGuideManager::GuideStepChange().RemoveListener(steps);
        manager.Logout();
        manager.Cleanup();
        scenarios.Cleanup();
        ports = GuidePorts{};
        std::filesystem::remove_all(folder);
    }

    // Loads the data, then starts the scenario player and the guide as the start-up list does.
    void Start(NewbieGuideData guides, Scenarios::ScenariosData scenes = {}) {
        data.newbieGuides = std::make_shared<const NewbieGuideData>(std::move(guides));
        data.scenariosData = std::make_shared<const Scenarios::ScenariosData>(std::move(scenes));
        scenarios.Initialize();
        manager.Initialize();
    }

    std::vector<std::uint32_t> Reported() const {
        std::vector<std::uint32_t> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != 0x24) continue;
            Core::PB::C_Player_GuideStep_0x24 m;
            EXPECT_TRUE(Core::PB::Decode(m, frame.body));
            out.push_back(m.step);
        }
        return out;
    }

    // Answers every report sent so far as the server does, with the mask with the
    // step's bit set; each request waits for its reply, so the queued ones follow.
    void Serve() {
        while (answered < sender.frames.size()) {
            // A copy: answering sends the next request, which may move the list.
            const auto frame = sender.frames[answered++];
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
            Core::PB::C_Player_GuideStep_0x24 request;
            if (frame.opcode != 0x24 || !Core::PB::Decode(request, frame.body)) continue;
            served |= 1ull << (request.step % 64u);
            auto reply = std::make_shared<Core::PB::S_Player_GuideStep_0x24>();
            reply->guideSteps = served;
            packets.Handle(Core::SocketId::Main, Core::NetObject{reply, nullptr});
            packets.Update();
        }
    }
    void ForgetSent() {
        sender.frames.clear();
        answered = 0;
    }

    // One folder per process: ctest runs the tests side by side.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("vek-guide-test-" + std::to_string(::getpid()))).string();
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::shared_ptr<Core::PersistService> persist;
    Core::DataManager data;
    Scenarios::ScenariosManager scenarios;
    NewbieGuideManager manager;
    GuidePorts& ports = GuidePorts::Current();
    bool inBattle = false;
    int passedLevel = 0;
    int fighting = 0;
    std::size_t answered = 0;
    // The server's copy of the mask.
    std::uint64_t served = 0;
    std::vector<int> changes;
    Engine::ListenerId steps = 0;
};

} // namespace Vek::Module::NewbieGuide::Testing
