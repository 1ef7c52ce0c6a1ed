/*
 * Sets up a guild-clash service that tests can drive without a network or real time. Bundle
 * encodes hand-made config tables into one text asset, SetUp hands that asset to the config
 * manager through its loader and gives the service callbacks that append to lists, and tests then
 * act on the service and read those lists or the sender's frames. Time is shared state: both
 * models read the fixture's now, and Seconds in the view fixture moves it in step with the
 * engine's virtual clock. The service's dependencies must be in place before its Initialize, and
 * its Cleanup runs before the objects it points to are destroyed.
 */
#pragma once
// A guild-clash service on recorded requests and a virtual local clock, with the
// clash's constants, ten quests of 100 resource apart and five boss rewards; the
// windows it opens and closes, its system messages and its item-get windows recorded.
// The view fixture adds the shipped window templates on a scene.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/clash/view/GuildPldWindowsRegistry.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/RequestTable.h"
#include "proto/S_GuildClash_Status_0x4D0.h"
#include "proto/S_Guild_Info_0x481.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::GuildPlunder::Testing {

namespace PB = Core::PB;

using Core::Testing::AddTable;
using Core::Testing::Const;

// Several tests rest on these values, so changing a row here can break expectations far away: the
// entry's time labels, the deployment limit of 2 and the reward counts are read back as text or
// numbers.
inline Engine::AssetPtr Bundle() {
    PB::ConfigInfoList list;
    std::vector<PB::ConstVarsConfig> constants;
    constants.push_back(Const(
        901, {},
        {"Boss: Monday 20:00-21:00", "Deployment: Tuesday all day", "Transport: Wednesday 20:00-21:15"}));
    constants.push_back(Const(905, {3000, 2000, 1000}));
    constants.push_back(Const(906, {50, 30, 20}));
    constants.push_back(Const(908, {3, 10}));
    constants.push_back(Const(909, {2}));
    constants.push_back(Const(913, {50}));
    constants.push_back(Const(914, {}, {"bronze", "silver", "gold"}));
    constants.push_back(Const(916, {2}));
    AddTable(list, "const_vars", constants);
    std::vector<PB::GPQuestConfig> quests;
    for (int id = 1; id <= 10; ++id) {
        PB::GPQuestConfig row;
        row.id(id);
        row.name("quest" + std::to_string(id));
        row.totalSource(100 * id);
        row.Icon("T_GuildPld_Quest" + std::to_string(id));
        // Quest 2 gives two rewards.
        for (int reward = 0; id == 2 && reward < 2; ++reward) {
            PB::ItemNum item;
            item.id(1 + reward);
            item.num(10);
            row.item.push_back(std::move(item));
        }
        quests.push_back(std::move(row));
    }
    AddTable(list, "guild_clash_quest", quests);
    std::vector<PB::GPRewardConfig> rewards;
    for (int id = 1; id <= 5; ++id) {
        PB::GPRewardConfig row;
        row.id(id);
        row.desc("tier" + std::to_string(id));
        // The item is held by pointer, so it has to be made before its id and count can be set.
        row.item = std::make_unique<PB::ItemNum>();
        row.item->id(2);
        // Tier 5 gets a count large enough for the reward view's shortened form, 200 followed by a
        // unit text, while 1500 is shown in full.
        row.item->num(id == 5 ? 2000000 : 1500);
        rewards.push_back(std::move(row));
    }
    AddTable(list, "guild_clash_reward", rewards);
    // The encoded list is binary. Building the string from an iterator range keeps its full length
    // even when it holds zero bytes.
    PB::Bytes bytes = PB::Encode(list);
    return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

// Packs 20 from bit 10 and params1 from bit 20 of the info word. With params1 = 3 that is 20480 +
// 3145728 = 3166208. The casts keep the shifts in 64 bits, and params1 has room for 44 bits. A
// zero params2 is not set at all, so the record then goes without that field instead of carrying a
// 0.
inline PB::CommonPlayerInfo Player(std::uint32_t id, std::uint64_t params1 = 0, std::uint64_t params2 = 0) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("p" + std::to_string(id));
    info.info = (std::uint64_t{20} << 10) | (params1 << 20);
    if (params2 != 0) info.params2(params2);
    return info;
}

// Player records of (id, params1, params2).
struct PlayerWords {
    std::uint32_t id = 0;
    std::uint64_t params1 = 0, params2 = 0;
};
// Keeps the given order. Trailing values may be left out and become 0, so {{501}, {502, 1}} gives
// 501 no params and 502 a params1 of 1.
inline std::vector<PB::CommonPlayerInfo> Players(std::initializer_list<PlayerWords> words) {
    std::vector<PB::CommonPlayerInfo> players;
    for (const PlayerWords& word : words) players.push_back(Player(word.id, word.params1, word.params2));
    return players;
}

// One window opening. A plain openMenu leaves method and args empty; openWith fills them, so a
// test can tell the two calls apart.
struct Opened {
    int menu = 0;
    std::string method;
    std::vector<std::any> args;
};

class GuildPldFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kOwn = 500;

    void SetUp() override {
        // The registrar goes in ahead of config->Initialize below, so the guild tables are known
        // by the time the bundle is read.
        Core::ConfigManager::AddRegistrar(&Guild::RegisterGuildTables);
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        user->Account.playerId = kOwn;
        user->Account.name = "Lord";
        config = root->AddComponent<Core::ConfigManager>();
        const auto bundle = Bundle();
        // Answers every asset name with the same bundle and calls back before returning, so
        // loading needs no frames. The lambda holds its own shared pointer, which keeps the asset
        // alive after SetUp ends.
        config->assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        config->Initialize();
        service.packetManager = &packets;
        service.configManager = config;
        service.userData = user;
        service.guildModel = &guild;
        service.windows.openMenu = [this](int menu) { opened.push_back({menu, {}, {}}); };
        service.windows.openWith = [this](int menu, const std::string& method, std::vector<std::any> args) {
            opened.push_back({menu, method, std::move(args)});
        };
        service.windows.closeMenu = [this](int menu, bool) { closed.push_back(menu); };
        service.ports.showSysmsg = [this](int id) { messages.push_back(id); };
        // The closing callback is stored, not run: the item window counts as open until a test
        // calls itemWindowClosed. A second window replaces the first one's callback.
        service.ports.showItems = [this](std::vector<std::uint64_t> items, std::function<void()> done) {
            shownItems.push_back(std::move(items));
            itemWindowClosed = std::move(done);
        };
        // Both clocks read now at the moment of the call, so a test moves time for the two models
        // at once by changing that one field.
        service.model().clock = [this] { return now; };
        service.cartModel().clock = [this] { return now; };
        service.readyModel().heroMaker = nullptr;
        service.Initialize();
    }
    // Cleanup comes first because the service still points to the config manager, a component on
    // root that goes away with it.
    void TearDown() override {
        service.Cleanup();
        Engine::Object::DestroyImmediate(root);
    }

    // The own guild with the own member and members 501 and 502.
    void JoinGuild() {
        guild.selfGuild = std::make_shared<PB::S_Guild_Info_0x481>();
        guild.selfGuild->id(7);
        guild.selfGuild->name("Oak");
        guild.selfGuild->level(4);
        // These records carry the names p500, p501 and p502, so the own member's guild name
        // differs from the account name Lord.
        for (const std::uint32_t id : {kOwn, 501u, 502u}) guild.selfGuild->players.push_back(Player(id));
    }
    // Goes through the service's message handler, unlike tests that write model().status directly.
    // Without timeLeft the optional field stays unset, which is not the same message as one with a
    // time of 0.
    void Status(int status, std::optional<std::uint32_t> timeLeft = std::nullopt) {
        PB::S_GuildClash_Status_0x4D0 message;
        message.status = static_cast<std::uint32_t>(status);
        if (timeLeft) message.timeLeft(*timeLeft);
        service.OnStatus(message);
    }
    std::vector<int> OpenedMenus() const {
        std::vector<int> menus;
        for (const Opened& window : opened) menus.push_back(window.menu);
        return menus;
    }
    // Counts what the sender holds now, so clearing sender.frames restarts the count.
    std::size_t SentCount(int opcode) const {
        std::size_t count = 0;
        for (const auto& frame : sender.frames) count += frame.opcode == opcode ? 1 : 0;
        return count;
    }
    // Decodes the bodies of the frames with this opcode, in sending order. A body that does not
    // decode as M is left out, so the result can be shorter than SentCount for the same opcode.
    template <class M>
    std::vector<M> Requests(int opcode) const {
        std::vector<M> found;
        for (const auto& frame : sender.frames)
            if (frame.opcode == opcode)
                if (auto message = PB::DecodeAs<M>(frame.body)) found.push_back(std::move(*message));
        return found;
    }
    // The connection has written the last frame sent (a request waiting for no reply is
    // then done).
    void Written() {
        // Does nothing when no frame was sent, as back() on an empty list is undefined. Only the
        // last frame is acknowledged, so two requests need a call after each.
        if (!sender.frames.empty())
            packets.OnSendOK(sender.frames.back().id, sender.frames.back().opcode,
                             sender.frames.back().generation);
    }
    static std::string Text(int id) { return Utils::Localized::Instance().Replace(id); }

    double now = 100.0;
    Engine::GameObject* root = Engine::GameObject::Create("GuildPldTest");
    Core::ConfigManager* config = nullptr;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, sender, flow and login it is given pointers to, so it is
    // destroyed before them.
    Core::PacketManager packets{PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Guild::GuildModel guild;
    GuildPldService service;
    std::vector<Opened> opened;
    std::vector<int> closed, messages;
    std::vector<std::vector<std::uint64_t>> shownItems;
    // Empty until the service shows items; calling it before that throws.
    std::function<void()> itemWindowClosed;
};

class GuildPldViewFixture : public GuildPldFixture {
protected:
    // The base runs first, since the views borrow its service and user. The components are
    // registered and the views made current before a test can build a window.
    void SetUp() override {
        GuildPldFixture::SetUp();
        RegisterGuildPldTemplateComponents();
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
        views.service = &service;
        views.userData = user.get();
        views.showSysmsg = [this](int id) { messages.push_back(id); };
        // Answers yes at once, so a click that asks for confirmation also runs the confirmed
        // action within the same call.
        views.confirm = [this](int id, std::vector<Utils::FormatArg>, std::function<void()> ok) {
            confirms.push_back(id);
            if (ok) ok();
        };
        // Unlike confirm, this leaves the answer to the test, which calls notices[i]() when the
        // player should have read it. The id joins the same list as the system messages.
        views.notice = [this](int id, std::function<void()> done) {
            messages.push_back(id);
            notices.push_back(std::move(done));
        };
        views.counter = [this] { return &counter; };
        GuildPldViews::current = &views;
    }
    // The global pointer is cleared first because views dies with this fixture, and a later test
    // must not find it.
    void TearDown() override {
        GuildPldViews::current = nullptr;
        GuildPldFixture::TearDown();
    }
    static std::string Source(const std::string& window) { return Vek::Testing::ShippedWindowSource(window); }
    // A live copy of a shipped window template, as the window manager makes it.
    template <class W>
    W* Window(const std::string& window) {
        // Failure is reported here with the builder's error text and returned as null; null also
        // comes back when the window's root has no W. Callers therefore check before use, and they
        // destroy the copy themselves.
        std::string error;
        Engine::GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        Engine::GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        return copy->GetComponent<W>();
    }
    // Runs whole frames at 60 per second, rounding to the nearest: 0.15 gives 9 frames and 1.0 /
    // 60.0 gives 1. Both clocks move before the frame runs, so the frame already sees the new
    // time.
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            now += 1.0 / 60.0;
            scene.RunFrame();
        }
    }
    // A missing path counts as not shown, and an active child under an inactive parent does too.
    static bool Shown(const Engine::GameObject* at, const std::string& path) {
        const Engine::GameObject* child = at->FindChild(path);
        return child && child->ActiveInHierarchy();
    }
    // The atlas a sprite is cut from: without one it draws a plain box.
    static std::string SpriteAtlas(const Engine::GameObject* at, const std::string& path) {
        const Engine::GameObject* child = at->FindChild(path);
        const auto* sprite = child ? child->GetComponent<Engine::UISprite>() : nullptr;
        return sprite && sprite->atlas ? sprite->atlas->name : std::string();
    }
    // A missing label gives a text naming its path, so it cannot pass for an empty label and the
    // failed comparison says what was not found.
    static std::string LabelText(const Engine::GameObject* at, const std::string& path) {
        const Engine::GameObject* child = at->FindChild(path);
        const auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<no label " + path + ">";
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Signal<std::uint32_t> counter;
    GuildPldViews views;
    std::vector<int> confirms;
    std::vector<std::function<void()>> notices;
};

} // namespace Vek::Module::GuildPlunder::Testing
