/*
 * Wires a bridge manager to its bridges by hand, as the injector would, and gives it a script pack
 * that writes down the calls it receives. Start runs the whole start-up, and Calls reads the
 * script's list back as strings. CallCount serves as a mark: Calls(CallCount() + 1), taken before
 * an action, limits a check to what the action caused. Assets are held until delivered, so a test
 * can also stop between the steps of the start.
 */
#pragma once
// A Lua bridge manager with its four bridges over test stand-ins: held assets, a
// packet manager writing into a recorder, a time manager and an injection binder
// holding the signals. The demo scripts record every call the client makes into the
// global list "calls".

#include "LuaTestKit.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/lua/LuaFileReader.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Scene.h"
#include "lua/LuaBattleBridge.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaInjectables.h"
#include "lua/LuaPropsBridge.h"
#include "lua/LuaProtoBridge.h"
#include "lua/LuaSignalBridge.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserSignals.h"
#include "proto/RequestTable.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Testing {

// Several globals are set with "or" so that they survive a second run of Init in the same
// interpreter: the call list goes on growing, and a cleanClass redefined by a test stays. Tests
// steer decoderSignal from outside: a key equal to the global failing raises an error, and
// answers[key] replaces the default reply. The tables returned at the end supply the claimed
// message key, the attribute lists a and b, and the battle types 42 and 7.
inline const char* kInitScript = R"(
calls = calls or {}
local function note(text) calls[#calls + 1] = text end
edition = require('config/edition')
note('Init')
function modulesInitialize() note('modulesInitialize') end
function SetGameFlg(flag) note('SetGameFlg ' .. flag) end
function modulesCleanup() note('modulesCleanup') end
function modulesLogout() note('modulesLogout') end
function modulesDestroyLuaFilesCache() note('modulesDestroyLuaFilesCache') end
function cleanAll() note('cleanAll') end
cleanClass = cleanClass or function(view, path) note('cleanClass ' .. path .. ' ' .. tostring(view.id)) end
answers = answers or {}
function decoderSignal(key, text)
    if key == failing then error('broken ' .. key) end
    note(key .. ' ' .. tostring(text))
    return answers[key] or {key}
end
function timeSecondSignal() note('tick') end
function initProtoConfig(bytes) note('initProtoConfig ' .. bytes) return {S_Demo_Notice_0x7F01 = true} end
function decoderProtobuf(key, body, length) note('proto ' .. key .. ' ' .. #body .. ' ' .. length) end
function userDataPropKeys() return {a = true, b = true} end
function battleSignalCallBacks() return {ArenaBattleCallBack_42 = 1, Show_7 = 1} end
)";

class LuaBridgeFixture : public ::testing::Test {
protected:
    LuaBridgeFixture() {
        Module::RegisterLuaInjectables(registry);
        pm.Initialize(&sockets, &flow, &login, &sender);
        // Both edition scripts are packed, so the value that require('config/edition') returns
        // shows which folder the loader chose. The text "schemas" turns up again in the recorded
        // initProtoConfig call.
        assets->assets = {{"LuaScripts", Pack({{"Init", kInitScript},
                                               {"config/edition", "return 'classic'"},
                                               {"config_nostalgic/edition", "return 'nostalgic'"}})},
                          {"ProtoConfig", "schemas"}};
        signals->timeManager = &time;
        signals->binder = &binder;
        proto->packetManager = &pm;
        battle->packetManager = &pm;
        // The battle bridge puts its questions to the scripts through the signal bridge, so both
        // must share this one object.
        battle->luaSignalBridge = signals;
        manager.assetManager = assets;
        manager.signalBridge = signals;
        manager.protoBridge = proto;
        manager.propsBridge = props;
        manager.luaBattleBridge = battle;
        // Reads the member when called, so a test can still switch the edition between
        // construction and Start.
        manager.isNostalgic = [this] { return nostalgic; };
    }
    // The body runs before the members are destroyed and withdraws the installed reader, so the
    // next test does not read scripts through this one's.
    ~LuaBridgeFixture() override { Engine::LuaFileReader::Install(nullptr); }

    void Start() {
        // Initialize asks for assets and the delivery answers; a test that checks the states in
        // between calls the two itself.
        manager.Initialize();
        assets->DeliverAll();
    }
    // The calls the scripts recorded, from the `from`-th on (1-based).
    std::vector<std::string> Calls(int from = 1) {
        std::vector<std::string> out;
        // Without an interpreter or a call list the result is empty, so a test may ask before any
        // script has run.
        Engine::LuaState* state = manager.luaState();
        const auto calls = state ? state->GetTable("calls") : nullptr;
        // Lua lists count from 1. An entry that is not a string makes std::get throw, so scripts
        // must put nothing but text into the list.
        for (int i = from; calls && i <= calls->Length(); ++i)
            out.push_back(std::get<std::string>(calls->Get(i)));
        return out;
    }
    int CallCount() { return int(Calls().size()); }

    // Members are destroyed in reverse order, so the manager goes first and the bridges next,
    // while the time manager, packet manager and binder they point to still exist. Keep that order
    // when adding members.
    Engine::Scene scene;
    Engine::TypeRegistry registry;
    Engine::InjectionBinder binder;
    Core::Testing::VirtualFrames frames;
    Core::Testing::NetLog log;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager pm{Core::PB::RequestTable::Instance()};
    Core::TimeManager time;
    bool nostalgic = false;
    std::shared_ptr<HeldAssets> assets = std::make_shared<HeldAssets>();
    // Shared with the manager, so a test can call the bridge directly and see the state that the
    // manager works with.
    std::shared_ptr<LuaSignalBridge> signals = std::make_shared<LuaSignalBridge>();
    std::shared_ptr<LuaProtoBridge> proto = std::make_shared<LuaProtoBridge>();
    std::shared_ptr<LuaPropsBridge> props = std::make_shared<LuaPropsBridge>();
    std::shared_ptr<LuaBattleBridge> battle = std::make_shared<LuaBattleBridge>();
    LuaBridgeManager manager;
};

} // namespace Vek::Module::Testing
