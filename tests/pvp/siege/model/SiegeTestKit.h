/*
 * Wires a siege service to a recording sender, a faked login and flow, and a counter driven by
 * hand, so a test hands in server messages and reads back model state, message ids and outgoing
 * requests. SetUp first starts the packet layer and loads the tables, then gives the service its
 * dependencies and initialises it. Time moves for the countdowns when a test dispatches the
 * counter. Requests wait in the packet manager until Sent pumps it.
 */
#pragma once
// A siege service on recorded requests, over a small siege table: city 1 (the demo's
// silver city: 8 hours, palace bonus 20 per cent, guarded), city 2 (type 3, a single
// holder's city, maxNum 1) and city 3 (a row without holding time); search costs
// 100/200/400/800, a rob costs 5 stamina, production is collectable after an hour.

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/SiegeInfo.h"
#include "proto/SiegePosInfo.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::NationWar::Testing {

namespace PB = Core::PB;

// totalTime is in hours, while the countdowns run in seconds: 8 here becomes 28800 there.
inline PB::SiegeConfig City(int id, int totalTime, int maxNum, int type, int guard, int itemId = 2) {
    PB::SiegeConfig row;
    row.id(id);
    row.cityName("City" + std::to_string(id));
    row.itemId(itemId);
    row.totalTime(totalTime);
    row.maxNum(maxNum);
    row.in_power_buff(20.f);
    row.country_buff(10.f);
    row.type(type);
    row.city_pon(3);
    row.city_product(100);
    row.isGuard(guard);
    return row;
}

// left is in seconds. An empty name with player id 0 describes a plot that no one holds.
inline PB::SiegePosInfo Plot(std::uint32_t pos, std::string name, std::uint32_t faction, std::uint32_t id,
                             std::uint32_t left) {
    PB::SiegePosInfo plot;
    plot.pos = pos;
    plot.name = std::move(name);
    plot.faction = faction;
    plot.playerId = id;
    plot.LaveRobTime = left;
    return plot;
}

class SiegeFixture : public ::testing::Test {
protected:
    // The player id of the logged-in account; a plot built with it counts as the player's own.
    static constexpr std::uint32_t kOwn = 500;

    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        user->Account.faction = 1;
        user->Account.level = 35;
        config = root->AddComponent<Core::ConfigManager>();
        RegisterSiegeTables(*config);
        using Core::Testing::Const;
        std::vector<PB::ConstVarsConfig> constants;
        // The service reads these rows back through SearchCost, siegeEndurance and
        // canCollectSiegeTime.
        constants.push_back(Const(351, {100, 200, 400, 800}));
        constants.push_back(Const(354, {5}));
        constants.push_back(Const(1920, {3600}));
        std::vector<PB::SiegeConfig> cities;
        cities.push_back(City(1, 8, 3, 1, 1));
        cities.push_back(City(2, 4, 1, 3, 0));
        cities.push_back(City(3, 0, 3, 1, 0));
        const auto bundle =
            Core::Testing::BundleBuilder().Table("const_vars", constants).Table("siege_type", cities).Asset();
        // The loader answers any name with the same bundle and calls back before it returns, so no
        // frames have to run for the tables to arrive. It must be set before Initialize.
        config->assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        config->Initialize();
        service.packetManager = &packets;
        service.configManager = config;
        service.userData = user;
        service.actStateChange = &acts;
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.Initialize();
        service.Model().counter = &counter;
    }
    // The config manager is a component of root and the service holds a plain pointer to it, so
    // the service is cleaned up before root is destroyed.
    void TearDown() override {
        service.Cleanup();
        Engine::Object::DestroyImmediate(root);
    }

    // The opcodes of the requests written since the last call (one frame goes out a frame).
    std::vector<int> Sent() {
        // Four frames let through at most four waiting requests; a test that queues more has to
        // call this again.
        for (int frame = 0; frame < 4; ++frame) packets.Update();
        std::vector<int> opcodes;
        for (; seen_ < sender.frames.size(); ++seen_) opcodes.push_back(sender.frames[seen_].opcode);
        return opcodes;
    }
    // Call Sent first and check that it returned something: without a written frame there is no
    // last element to refer to.
    const Core::Testing::SentFrame& LastFrame() const { return sender.frames.back(); }

    Engine::GameObject* root = Engine::GameObject::Create("SiegeTest");
    Core::ConfigManager* config = nullptr;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Engine::Signal<int, int, bool> acts;
    Counter counter;
    // Declared after the counter, the signal and the packet manager, so it is destroyed before
    // them. Plots that are still counting unhook from the counter as they die, which needs the
    // counter alive.
    SiegeManager service;
    std::vector<int> messages;

private:
    std::size_t seen_ = 0;
};

} // namespace Vek::Module::NationWar::Testing
