/*
 * Builds an escort-cart service that runs without a server or config files. DemoConstants makes
 * the rows, Bundle encodes them as an asset, and the fixture's loader hands that asset to a
 * ConfigManager, so the constants go through its decoding. Requests pass through a PacketManager
 * to a recording sender, where Sent reads them back, and Deliver feeds replies in. Calls to the
 * service's ports land in messages and rewards. SetUp stops short of initConfig, so a test can
 * still change the account or vipFirstQuality first.
 */
#pragma once
// A cart service on recorded requests, with the constants of the demo's shape: rewards
// of item 501 per colour at three reward levels (lord levels 1, 30 and 60), a 50 per
// cent bonus, a 10 per cent robbers' share and an extra item from lord level 20.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "guild/cart/model/CartService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"
#include "proto/ConstVarsConfig.h"
#include "proto/RequestTable.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::Cart::Testing {

namespace PB = Core::PB;

using Core::Testing::Const;

// Three layers: the rows are appended to a blob, the blob becomes the content of the "const_vars"
// entry, and the list of entries is encoded again. The string is built from an iterator pair, so
// zero bytes in the encoding are kept.
inline Engine::AssetPtr Bundle(const std::vector<PB::ConstVarsConfig>& constants) {
    PB::ConfigInfoList list;
    PB::Bytes blob;
    for (const auto& row : constants) Core::AppendRow(blob, PB::Encode(row));
    PB::ConfigInfo& info = list.datas.emplace_back();
    info.name("const_vars");
    info.content(std::move(blob));
    PB::Bytes bytes = PB::Encode(list);
    return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

inline std::vector<PB::ConstVarsConfig> DemoConstants() {
    std::vector<PB::ConstVarsConfig> rows;
    rows.push_back(Const(35, {50}));
    rows.push_back(Const(36, {}, {"Escort a cart"}));
    rows.push_back(Const(38, {10}));
    rows.push_back(Const(41, {10}));
    rows.push_back(Const(44, {20}));
    rows.push_back(Const(51, {60}));
    rows.push_back(Const(61, {1, 30, 60}));
    rows.push_back(Const(1809, {20}));
    rows.push_back(Const(1810, {601, 1, 602, 2}));
    rows.push_back(Const(1811, {20, 40}));
    // Rows 45 to 49 hold colours 0 to 4. Without "bad" a list has three entries, one for each
    // reward level in row 61.
    for (int colour = 0; colour < 5; ++colour)
        rows.push_back(Const(
            45 + colour, {},
            {"501," + std::to_string(100 * (colour + 1)), "bad", "501," + std::to_string(200 * (colour + 1)),
             "501," + std::to_string(300 * (colour + 1))}));
    return rows;
}

class CartFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kOwn = 500;

    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        user->Account.faction = 1;
        user->Account.level = 35;
        config = root->AddComponent<Core::ConfigManager>();
        const auto bundle = Bundle(DemoConstants());
        // The loader calls back before it returns, and its copy of the shared pointer keeps the
        // asset alive after SetUp ends.
        config->assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        config->Initialize();
        service.packetManager = &packets;
        service.configManager = config;
        service.userData = user;
        service.Model().SetUserData(user);
        service.actStateChange = &acts;
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        service.ports.openReward = [this](std::string title, std::string info,
                                          std::vector<std::uint64_t> items) {
            rewards.push_back({std::move(title), std::move(info), std::move(items)});
        };
        service.ports.vipCartFirstQuality = [this] { return vipFirstQuality; };
        service.Initialize();
    }
    // The service goes first, as it was given a pointer to the config component that lives on
    // root.
    void TearDown() override {
        service.Cleanup();
        Engine::Object::DestroyImmediate(root);
    }

    // The opcodes of the requests written since the last call (one waits for its reply
    // before the next goes out).
    std::vector<int> Sent() {
        packets.Update();
        std::vector<int> opcodes;
        // seen_ keeps its place between calls: with two frames read and a third written, the next
        // call returns the third alone.
        for (; seen_ < sender.frames.size(); ++seen_) opcodes.push_back(sender.frames[seen_].opcode);
        return opcodes;
    }

    // A reply as the server sends it, so the request waiting for it is done.
    template <class M>
    void Deliver(M message) {
        // The last frame is confirmed as sent before the reply arrives; with no frame at all, the
        // message comes in as one the server sends unasked.
        if (!sender.frames.empty()) {
            const auto& last = sender.frames.back();
            packets.OnSendOK(last.id, last.opcode, last.generation);
        }
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<M>(std::move(message)), nullptr});
        packets.Update();
    }

    struct Reward {
        std::string title, info;
        std::vector<std::uint64_t> items;
    };

    Engine::GameObject* root = Engine::GameObject::Create("CartTest");
    Core::ConfigManager* config = nullptr;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, sender, flow and login it is given pointers to, so it is
    // destroyed before them.
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Engine::Signal<int, int, bool> acts;
    CartService service;
    int vipFirstQuality = 0;
    std::vector<int> messages;
    std::vector<Reward> rewards;

private:
    std::size_t seen_ = 0;
};

} // namespace Vek::Module::Cart::Testing
