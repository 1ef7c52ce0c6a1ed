/*
 * Follows the bridge manager through start, logout, clean-up, restart and destruction, judging it
 * by the calls its scripts record. A start has two stages: the script pack brings up the
 * interpreter and already reports the service as ready, and the schemas then let Init.lua run.
 * Clean-up keeps the interpreter, so script globals carry over into the next start, while
 * destroying the component really ends it.
 */
#include "LuaBridgeFixture.h"

#include "engine/scene/GameObject.h"
#include "lua/LuaBridgeLoader.h"
#include "lua/LuaBridgeState.h"
#include "startup/AppSignals.h"

#include <limits>

namespace Vek::Module {
namespace {

using Strings = std::vector<std::string>;

class LuaBridgeManagerTest : public Testing::LuaBridgeFixture {};

TEST_F(LuaBridgeManagerTest, ReportsInitedAfterTheScriptsArriveAndStartsThemWithTheSchemas) {
    manager.Initialize();
    EXPECT_EQ(manager.Status(), Core::InitState::Init);
    // Delivered one at a time to look between the stages; Start would hide the moment when the
    // interpreter exists but Init.lua has not run.
    ASSERT_TRUE(assets->DeliverNext()); // LuaScripts
    EXPECT_EQ(manager.Status(), Core::InitState::Inited) << "the next service may start";
    ASSERT_TRUE(manager.luaState());
    EXPECT_TRUE(Calls().empty()) << "Init.lua waits for ProtoConfig";
    ASSERT_EQ(assets->pending.size(), 1u);
    EXPECT_EQ(assets->pending.front().first, "ProtoConfig");
    ASSERT_TRUE(assets->DeliverNext());
    EXPECT_EQ(Calls(), (Strings{"Init", "modulesInitialize", "SetGameFlg 1", "initProtoConfig schemas"}));
    EXPECT_EQ(manager.Status(), Core::InitState::Inited);
    EXPECT_TRUE(Engine::GameObject::Find("LuaBridgeState"));
    // One row for each key that battleSignalCallBacks returned, types 42 and 7.
    EXPECT_EQ(battle->Table().size(), 2u);
    EXPECT_EQ(std::get<std::string>(manager.luaState()->GetTable("_G")->Get("edition")), "classic");
}

TEST_F(LuaBridgeManagerTest, TheNostalgicEditionGetsItsFlagAndItsConfigurationScripts) {
    nostalgic = true;
    Start();
    // The third call, after Init and modulesInitialize.
    EXPECT_EQ(Calls()[2], "SetGameFlg 3");
    EXPECT_EQ(std::get<std::string>(manager.luaState()->GetTable("_G")->Get("edition")), "nostalgic");
}

TEST_F(LuaBridgeManagerTest, ASecondStartResetsTheSameInterpreterAndRunsInitAgain) {
    Start();
    Engine::LuaState* first = manager.luaState();
    // The call list lives in the interpreter and survives the restart, so later checks count on
    // from here.
    const int before = CallCount();
    manager.Cleanup();
    EXPECT_EQ(manager.Status(), Core::InitState::None);
    EXPECT_EQ(Calls(before + 1), (Strings{"modulesCleanup"}));
    ASSERT_TRUE(manager.Loader());
    EXPECT_FALSE(manager.Loader()->fileSources) << "the collection is dropped at clean-up";
    Start();
    EXPECT_EQ(manager.luaState(), first);
    // Counting from before + 2 skips modulesCleanup. The two cache calls come ahead of Init
    // because the restart runs them on the functions left from the first start.
    EXPECT_EQ(Calls(before + 2), (Strings{"modulesDestroyLuaFilesCache", "cleanAll", "Init",
                                          "modulesInitialize", "SetGameFlg 1", "initProtoConfig schemas"}));
}

TEST_F(LuaBridgeManagerTest, CleanUpReleasesTheBridgesBeforeTheScriptsCleanUp) {
    Start();
    // User information hooks the per-second tick, which gives the clean-up something to release.
    binder.GetOrBindSingle<Core::UserInfoInitSignal>()->Dispatch();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
    EXPECT_TRUE(battle->containType(42));
    // A claim the scripts make while cleaning up outlives the clean-up: the message
    // bridge was cleaned before "modulesCleanup" ran.
    manager.luaState()->DoString("function modulesCleanup() LuaProtoBridge.AddLuaProto('Late_0x7F03') end");
    manager.Cleanup();
    // The refusal shows that the late claim is still held, while 0x7F01, claimed during the start,
    // can be taken again below.
    EXPECT_THROW(sockets.decoder().AddLuaProto(0x7F03, "taken"), std::invalid_argument);
    EXPECT_EQ(time.OnSecond.ListenerCount(), 0u);
    EXPECT_FALSE(battle->containType(42));
    EXPECT_NO_THROW(sockets.decoder().AddLuaProto(0x7F01, "free again"));
    const int before = CallCount();
    binder.GetOrBindSingle<Core::UserInfoChangeSignal>()->Dispatch();
    EXPECT_EQ(CallCount(), before) << "no signal reaches the scripts after clean-up";
}

TEST_F(LuaBridgeManagerTest, WithoutTheSchemasTheInterpreterStartsButNoScriptRuns) {
    // Removed before the start, so the script pack arrives but the second stage never gets its
    // data.
    assets->assets.erase("ProtoConfig");
    Start();
    EXPECT_EQ(manager.Status(), Core::InitState::Inited);
    ASSERT_TRUE(manager.luaState());
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(signals->Started());
}

TEST_F(LuaBridgeManagerTest, MissingOrUncheckedScriptsStartNothing) {
    // Copied because the first round erases the pack; the second needs it back to fail for its
    // missing checksum instead.
    const auto scripts = assets->assets;
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "unchecked");
        assets->assets = scripts;
        // A manager with nothing but the assets set is enough, since no round gets as far as using
        // a bridge.
        LuaBridgeManager other;
        other.assetManager = assets;
        if (missing)
            assets->assets.erase("LuaScripts");
        else
            assets->unverified["LuaScripts"] = "its asset-list entry carries no checksum";
        other.Initialize();
        assets->DeliverAll();
        EXPECT_EQ(other.Status(), Core::InitState::Inited);
        EXPECT_FALSE(other.Loader());
        // Looks for the scene object instead of calling luaState(), which can itself make an
        // interpreter, as the last test shows.
        EXPECT_FALSE(Engine::GameObject::Find("LuaBridgeState")) << "no interpreter was made";
    }
    EXPECT_TRUE(log.Contains("LuaScripts is not run: its asset-list entry carries no checksum",
                             Engine::LogType::Error));
}

TEST_F(LuaBridgeManagerTest, TheScriptsRaiseTheHostSignalWithANameAndAnInt) {
    Start();
    std::vector<std::pair<std::string, int>> raised;
    manager.luaSignal->AddListener(
        [&](const std::string& name, int value) { raised.emplace_back(name, value); });
    // Lua numbers are doubles, and converting one outside the int range is undefined in C++. So
    // 1e300 is held at the largest int, and 0/0, which is NaN, arrives as 0.
    manager.luaState()->DoString(
        "VekHostAPI.SignalDispatch('guildRedPoint_craft', 1)\n"
        "VekHostAPI.SignalDispatch('guildRedPoint', 0)\n"
        "VekHostAPI.SignalDispatch('big', 1e300)\n"
        "VekHostAPI.SignalDispatch('nan', 0/0)");
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"guildRedPoint_craft", 1},
                                                                {"guildRedPoint", 0},
                                                                {"big", std::numeric_limits<int>::max()},
                                                                {"nan", 0}}));
}

TEST_F(LuaBridgeManagerTest, LogoutAndCleanViewReachTheScripts) {
    Start();
    const int before = CallCount();
    manager.Logout();
    manager.luaState()->DoString("view = {id = 5}");
    const auto view = manager.luaState()->GetTable("view");
    manager.CleanView(view, "ui/a");
    // A redefinition is not seen: the handle is cached until the next reset.
    manager.luaState()->DoString("function cleanClass(view, path) calls[#calls + 1] = 'new ' .. path end");
    manager.CleanView(view, "ui/b");
    manager.Cleanup();
    Start();
    // The restart dropped the cached handle, and Init kept the redefined cleanClass, so the new
    // function answers now. The view handle is still valid because the interpreter is the same.
    manager.CleanView(view, "ui/c");
    const Strings calls = Calls(before + 1);
    EXPECT_EQ(calls[0], "modulesLogout");
    EXPECT_EQ(calls[1], "cleanClass ui/a 5");
    EXPECT_EQ(calls[2], "cleanClass ui/b 5");
    EXPECT_EQ(calls.back(), "new ui/c");
    EXPECT_TRUE(log.Contains("cleanView path = ui/a", Engine::LogType::Info));
}

TEST_F(LuaBridgeManagerTest, DestroyingTheComponentSaysGoodbyeAndNeverLeavesAStaleInterpreter) {
    Start();
    manager.luaState()->DoString("function OnApplicationQuit() Debugger.Log('scripts: goodbye') end");
    // The scripts get their farewell call while the interpreter can still run it, and the log
    // shows that it did.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("LuaBridgeState"));
    EXPECT_TRUE(log.Contains("scripts: goodbye", Engine::LogType::Info));
    Engine::LuaState* fresh = manager.luaState();
    ASSERT_TRUE(fresh) << "asked again, the interpreter is made anew";
    // The call list was a global of the old interpreter; its absence proves that nothing was
    // carried over.
    EXPECT_FALSE(fresh->HasGlobal("calls"));
}

} // namespace
} // namespace Vek::Module
