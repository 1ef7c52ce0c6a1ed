/*
 * Gives the map and window tests a common bench. SetUp wires the components by hand and Enter then
 * feeds them server messages, so a derived fixture runs SetUp first and Enter second. What the
 * code under test sends out is recorded in sender, and what it asks of the user interface goes
 * through the port lambdas into opened, closed, messages and lastOk. Those lists grow for the
 * whole test unless the test clears them.
 */
#pragma once
// A nation-war world on a small map for the tests: six cities in a row (1 - 2 - 3 - 4 -
// 5 - 6, road weight 10, 100 units apart), the own player a Wei lord in city 1; the world,
// its model, service and controller on one object, the packet manager on recorded frames,
// a virtual real-time clock and the system-message rows the news reads.

#include "engine/scene/GameObject.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/RequestTable.h"
#include "tests/net/NetTestKit.h"
#include "ui/sysmsg/SysmsgTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::NationWar::Testing {

namespace PB = Core::PB;

class NationWarFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kOwn = 700;

    void SetUp() override {
        // The virtual clock goes in before any component exists, so nothing built below starts on
        // system time.
        clock = Engine::Time::UseVirtualClock();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        user->Account.faction = 0;
        user->Account.name = "Self";
        user->Account.lord(30);
        for (int id : {560, 561, 573, 576}) {
            Sysmsg::MessageData row;
            row.id = id;
            row.content = id == 573 ? "{0} took#SPLIT#{1}#SPLIT#city" : "news {0}";
            // 560 counts for the siege only, 561 for the world only, and 573 and 576 for both, so
            // a test can tell the two filters apart.
            row.nationWarSiege = id != 561;
            row.nationWarWorld = id != 560;
            sysmsg.Add(row);
        }
        ports.openMenu = [this](int menu) { opened.push_back(menu); };
        ports.openRank = [this](bool openNW) {
            // The ranking window is also noted in opened, as 175, which keeps one common order of
            // openings; rankModes grows only here.
            opened.push_back(175);
            rankModes.push_back(openNW);
        };
        ports.closeMenu = [this](int menu, bool) { closed.push_back(menu); };
        // The format arguments are dropped. The confirm callback is kept instead of run, so a test
        // confirms by calling lastOk, and a later message replaces it.
        ports.showSysmsg = [this](int id, std::vector<Utils::FormatArg>, std::function<void()> ok) {
            messages.push_back(id);
            lastOk = std::move(ok);
        };
        // Read at each call, so a test may change guildJob after SetUp.
        ports.guildJob = [this] { return guildJob; };
        worldObject = Engine::GameObject::Create("world");
        world = worldObject->AddComponent<NationWar>();
        // A static shared by the whole program, so each test points it at its own world.
        NationWarUtility::world = world;
        model = worldObject->AddComponent<NationWarModel>();
        service = worldObject->AddComponent<NationWarService>();
        master = worldObject->AddComponent<NationWarMaster>();
        world->model = model;
        world->service = service;
        world->master = master;
        model->world = world;
        model->userData = user;
        model->unionService = &unionService;
        model->sysmsgTable = &sysmsg;
        model->tables.cards = {{1, "Fire"}, {2, "Ice"}};
        model->tables.buffs = {
            {.id = 2, .bitStart = 0, .bitWidth = 4, .uiAsset = "burn", .modelAsset = "burnModel"},
            {.id = 11, .bitStart = 4, .bitWidth = 4, .uiAsset = "atk", .alwaysShow = true}};
        // An id without an entry returns itself, for example 7 gives {7}, so the list is never
        // empty.
        model->tables.constant = [](int id) {
            if (id == 319) return std::vector<int>{50};
            if (id == 332) return std::vector<int>{12};
            return std::vector<int>{id};
        };
        // Each Setup runs only after the links of its component are filled in.
        model->Setup();
        service->world = world;
        service->ports = &ports;
        service->packetManager = &packets;
        service->userData = user;
        service->nwUnionService = &unionService;
        service->Setup();
        master->world = world;
        master->ports = &ports;
        master->unionService = &unionService;
        master->Setup();
        mapObject = Engine::GameObject::Create("map", worldObject);
        world->map = mapObject;
        for (int id = 1; id <= 6; ++id) {
            Engine::GameObject* object = Engine::GameObject::Create("City" + std::to_string(id), mapObject);
            object->SetLocalPosition({100.f * float(id), 0, 0});
            NationWarCity* city = object->AddComponent<NationWarCity>();
            city->id = id;
            city->cityName = "city" + std::to_string(id);
            // The comma appears only between two neighbours: city 1 gets "2:10", city 3 gets
            // "2:10,4:10" and city 6 gets "5:10".
            city->neighbourText = (id > 1 ? std::to_string(id - 1) + ":10" : std::string()) +
                                  (id > 1 && id < 6 ? "," : "") +
                                  (id < 6 ? std::to_string(id + 1) + ":10" : "");
            // Pushed in id order, so city n sits at index n - 1.
            world->cities.push_back(city);
        }
    }
    void TearDown() override {
        // The components hold raw pointers to ports, packets and unionService, so the world goes
        // while these members still live. The system clock then returns for the tests that follow.
        Engine::Object::DestroyImmediate(worldObject);
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }

    // Every city from a 0x833 list of (id, owner code, Wei, Shu, Wu, npc, barbarians).
    struct CitySpec {
        int id;
        std::uint32_t ownerCode;
        int wei, shu, wu, npc, barbarians;
    };
    static std::vector<std::uint32_t> CityWords(const std::vector<CitySpec>& specs) {
        std::vector<std::uint32_t> words;
        for (const CitySpec& c : specs) {
            // The id has seven bits, so it must stay below 128 or it runs into the owner code.
            // City 4 with code 2 becomes 4 + 256 = 260.
            words.push_back(std::uint32_t(c.id) | (c.ownerCode << 7));
            words.push_back(std::uint32_t(c.wei));
            words.push_back(std::uint32_t(c.shu));
            words.push_back(std::uint32_t(c.wu));
            // NPC and barbarians share the fifth word in the same way: 7 and 2 give 7 + 256 = 263.
            words.push_back(std::uint32_t(c.npc) | (std::uint32_t(c.barbarians) << 7));
        }
        return words;
    }
    // The own record in city `cityId`, the cities, the bound map and the own unit there.
    void Enter(const std::vector<CitySpec>& specs, int cityId = 1);
    // Counts of the record's fields by country for the assertions.
    NationWarCityVO& City(int id) { return *model->GetNationWarCityVO(id); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, sender, flow and login it is given pointers to, so it is
    // destroyed before them.
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    NWUnionService unionService;
    Sysmsg::SysmsgTable sysmsg;
    NationWarPorts ports;
    // From here to master these are plain pointers to objects and components under worldObject;
    // they dangle once TearDown has destroyed it.
    Engine::GameObject* worldObject = nullptr;
    Engine::GameObject* mapObject = nullptr;
    NationWar* world = nullptr;
    NationWarModel* model = nullptr;
    NationWarService* service = nullptr;
    NationWarMaster* master = nullptr;
    std::vector<int> opened, closed, messages;
    // The war mode each opening of the ranking window was given.
    std::vector<bool> rankModes;
    // Empty until a message is shown, so test it before calling it.
    std::function<void()> lastOk;
    int guildJob = 0;
};

} // namespace Vek::Module::NationWar::Testing
