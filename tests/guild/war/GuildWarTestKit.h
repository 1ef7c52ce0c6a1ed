/*
 * Encodes the camp, reward, constant, card and phase rows into one in-memory asset, and gives
 * tests a fixture that runs the guild-war service on it. SetUp registers the tables, loads the
 * asset through a loader that answers at once, then wires the service to the recording sender, the
 * guild model and the menu ports before initializing it. Tests change the guild with JoinGuild,
 * drive the service, and read the result from Sent and the recorded message and menu lists.
 * TearDown cleans up the service before it destroys the object that owns the config manager.
 */
#pragma once
// A guild-war service on recorded requests with a small camp table: rows 1 to 16 with
// the neighbour graph of the demo (14 to 16 lead back to 1), two defender slots per
// camp, scores of 10 times the row, rewards on rows 1, 9 and 14; the build steps, the
// score total, the two switched-off camps, the three phase rows and nine war cards.

#include "activities/schedule/ActControlConfig.h"
#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "guild/war/model/GuildWarService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"
#include "proto/RequestTable.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Vek::Module::GuildWar::Testing {

namespace PB = Core::PB;

// Each camp lists only neighbours with a lower id, so a link is stored in one direction: 5 names
// 2, but 2 does not name 5. Bundle walks this map for its camp rows, which therefore come out in
// ascending id order.
inline const std::map<int, std::vector<int>>& Graph() {
    static const std::map<int, std::vector<int>> graph{
        {1, {}},    {2, {1}},      {3, {1}},       {4, {1}},     {5, {2}},   {6, {3}},
        {7, {4}},   {8, {4}},      {9, {5, 6}},    {10, {7, 8}}, {11, {10}}, {12, {9}},
        {13, {10}}, {14, {12, 9}}, {15, {13, 10}}, {16, {11}}};
    return graph;
}

using Core::Testing::AddTable;
using Core::Testing::Const;

inline PB::ActControlConfig Act(int id, const char* open, int minutes, const char* days) {
    PB::ActControlConfig row;
    row.actId(id);
    row.openTimeStr(std::string(open));
    row.durationMinutes(minutes);
    row.validWeekDay(std::string(days));
    return row;
}

// Builds the asset the config manager loads. The constants come from the caller so that a test can
// change them, while the other tables are fixed here.
inline Engine::AssetPtr Bundle(const std::vector<PB::ConstVarsConfig>& constants) {
    PB::ConfigInfoList list;
    std::vector<PB::GWConfig> camps;
    for (const auto& [id, neighbours] : Graph()) {
        PB::GWConfig row;
        row.campId(id);
        row.campName("camp" + std::to_string(id));
        row.playerNum = {2, 3};
        row.score(10 * id);
        row.sideCampIds = neighbours;
        // Camp 10 alone needs level 5; the others open at level 1, so a guild below level 5 tells
        // the two cases apart.
        row.openLevel(id == 10 ? 5 : 1);
        row.moduleName("module" + std::to_string(id));
        row.bubble("bubble" + std::to_string(id));
        if (id >= 5 && id <= 8) row.buildLevel(3); // the build camps
        if (id == 1 || id == 9 || id == 14) {
            // The reward is an optional part behind a pointer; on camps other than 1, 9 and 14 it
            // stays null.
            row.reward = std::make_unique<PB::ItemNum>();
            row.reward->id(501);
            row.reward->num(1);
        }
        camps.push_back(std::move(row));
    }
    AddTable(list, "guild_war", camps);
    std::vector<PB::GWRewardConfig> rewards;
    for (const auto& [id, term] :
         std::vector<std::pair<int, int>>{{1, 0}, {1, 50}, {1, 120}, {2, 0}, {2, 1}}) {
        PB::GWRewardConfig row;
        row.id(id);
        row.term(term);
        // The middle score tier and the won result carry an item each.
        if ((id == 1 && term == 50) || (id == 2 && term == 0)) {
            row.rewards.emplace_back();
            // Tier (1, 50) gets two of item 601 and result (2, 0) gets one of item 602; the other
            // three rows keep an empty reward list.
            row.rewards.back().id(600 + id);
            row.rewards.back().num(id == 1 ? 2 : 1);
        }
        rewards.push_back(std::move(row));
    }
    AddTable(list, "guild_war_reward", rewards);
    AddTable(list, "const_vars", constants);
    // Nine cards, each with a buff of its own (10 + id); card 3 has no guild limit.
    std::vector<PB::GWCardConfig> cards;
    for (int id = 1; id <= 9; ++id) {
        PB::GWCardConfig row;
        row.id(id);
        row.cardName("card" + std::to_string(id));
        row.quality(1);
        row.guildBuyLimit(id == 3 ? 0 : 5);
        row.personBuyLimit(2);
        row.needUnit(100 * id);
        row.desc("buff" + std::to_string(id));
        row.buffType(10 + id);
        cards.push_back(std::move(row));
    }
    AddTable(list, "guild_war_card", cards);
    // The deployment on Friday and Saturday, the battle on Sunday at eight.
    std::vector<PB::ActControlConfig> phases;
    // 1440 minutes from 00:00 cover the whole day, so the phase of day 5 ends just as that of day
    // 6 begins. Day 0 is Sunday.
    phases.push_back(Act(8, "00:00", 1440, "5"));
    phases.push_back(Act(9, "00:00", 1440, "6"));
    phases.push_back(Act(10, "20:00", 60, "0"));
    AddTable(list, "actcontrol", phases);
    PB::Bytes bytes = PB::Encode(list);
    // The string is built from a begin and end pair, so zero bytes inside the encoded list do not
    // cut it short.
    return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

// The default constants of the fixture. Rows 483 and 500 carry texts and leave the number list
// empty; the others carry numbers only.
inline std::vector<PB::ConstVarsConfig> DemoConstants() {
    std::vector<PB::ConstVarsConfig> rows;
    rows.push_back(Const(480, {500}));
    rows.push_back(Const(496, {100, 200, 400}));
    rows.push_back(Const(212, {9999}));
    rows.push_back(Const(213, {9999}));
    rows.push_back(Const(483, {}, {"a,b"}));
    rows.push_back(Const(500, {}, {"one", "two", "three"}));
    return rows;
}

PB::CommonPlayerInfo Member(std::uint32_t id, std::uint32_t job, std::uint64_t params = 0);

// Base for tests of the service. A derived fixture that needs other constants has to change them
// before SetUp runs, because the bundle is built from them there and not read again.
class GuildWarFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kOwn = 500;

    void SetUp() override {
        // The registrars go in before the config manager is created and initialized, so that its
        // load finds the guild and schedule tables declared.
        Core::ConfigManager::AddRegistrar(&Guild::RegisterGuildTables);
        Core::ConfigManager::AddRegistrar(&Activity::RegisterScheduleTables);
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        config = root->AddComponent<Core::ConfigManager>();
        const auto bundle = Bundle(constants);
        // The callback runs inside the call, so loading needs no frame or wait. The lambda holds
        // its own shared reference to the bundle, which keeps it alive after SetUp returns.
        config->assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        config->Initialize();
        service.packetManager = &packets;
        service.configManager = config;
        service.userData = user;
        service.guildModel = &guild;
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.ports.openMenu = [this](int menu) { opened.push_back(menu); };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // Reads the member at each call, so a test can open or close the map after SetUp.
        service.ports.mapOpen = [this] { return mapOpen; };
        service.Initialize();
    }
    void TearDown() override {
        // Cleanup comes first because the service holds a plain pointer to the config manager,
        // which goes away with root.
        service.Cleanup();
        Engine::Object::DestroyImmediate(root);
    }

    // The own guild at `level` with the own member at `job`.
    void JoinGuild(std::uint32_t level, std::uint32_t job) {
        guild.selfGuild = std::make_shared<PB::S_Guild_Info_0x481>();
        guild.selfGuild->name("Oak%");
        guild.selfGuild->level(level);
        guild.selfGuild->players.push_back(Member(kOwn, job));
        guild.selfplayer = std::make_shared<PB::CommonPlayerInfo>();
        // The encode and decode round trip gives selfplayer a copy of its own, so a later change
        // to the guild's list entry does not reach it, nor the other way round.
        PB::Decode(*guild.selfplayer, PB::Encode(guild.selfGuild->players.front()));
    }
    // Returns one number per frame of that opcode, in the order sent. A body that is empty and one
    // that ends in 0 both read as 0.
    std::vector<std::uint32_t> Sent(int opcode) const;

    std::vector<PB::ConstVarsConfig> constants = DemoConstants();
    Engine::GameObject* root = Engine::GameObject::Create("GuildWarTest");
    // Owned by root as a component, so it must not be used after TearDown.
    Core::ConfigManager* config = nullptr;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Guild::GuildModel guild;
    GuildWarService service;
    std::vector<int> messages, opened, closed;
    // Whether the camp map shows.
    bool mapOpen = true;
};

} // namespace Vek::Module::GuildWar::Testing
