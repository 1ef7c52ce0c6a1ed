// Script views: the life cycle a view script sees, its per-frame function, the
// replacement of its table and the routing of clicks and presses.

#include "LuaBridgeFixture.h"
#include "engine/lua/LuaError.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "heroes/core/HeroInfo.h"
#include "lua/LuaView.h"
#include "lua/LuaViewBridge.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module {
namespace {

using Strings = std::vector<std::string>;

// Every life-cycle function notes its name; "Plain" defines no per-frame function.
const char* kViewScript = R"(
local V = {id = 'view'}
local function note(text) calls[#calls + 1] = text end
function V.Awake(self, obj) note('Awake ' .. tostring(self == V) .. ' ' .. tostring(obj ~= nil)) end
function V.Init() note('Init') end
function V.OnEnable() note('OnEnable') end
function V.Start() note('Start') end
function V.OnUpdate() note('OnUpdate') end
function V.OnDisable() note('OnDisable') end
function V.OnDestroy() note('OnDestroy') end
function V.OnDrag() note('OnDrag') end
return V
)";
// The "plain" prefix tells this table's calls from those of the view table. It defines OnUpdate
// but neither OnDrag nor OnDestroy, which the table replacement test relies on.
const char* kPlainScript = R"(
local P = {id = 'plain'}
function P.Awake() calls[#calls + 1] = 'plain Awake' end
function P.Start() calls[#calls + 1] = 'plain Start' end
function P.OnUpdate() calls[#calls + 1] = 'plain OnUpdate' end
return P
)";
// The noted line joins player id, name, hero count and transmitted numbers, so one string shows
// that nested objects and both lists reach the script.
const char* kOtherPlayerScript = R"(
local W = {}
function W.InitOtherPlayer(info)
    if info == nil then calls[#calls + 1] = 'nobody' return end
    local heroes = info.heros
    calls[#calls + 1] = 'viewing ' .. info.playerId .. ' ' .. info.playerInfo.name .. ' ' .. #heroes ..
        ' ' .. table.concat(info.luaTransmitDatas, ',')
end
return W
)";
// Without an OnUpdate function this table gives the bridge no reason to hook into the frame
// signal.
const char* kStillScript = "return {id = 'still', Start = function() calls[#calls + 1] = 'still Start' end}";

class LuaViewTest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        // The pack's keys carry no extension, while views name their script with ".lua"; the
        // clean-up entries show the same script in dotted form, as ui.test.View.
        assets->assets["LuaScripts"] = Testing::Pack({{"Init", Testing::kInitScript},
                                                      {"config/edition", "return 'classic'"},
                                                      {"ui/test/View", kViewScript},
                                                      {"ui/test/Plain", kPlainScript},
                                                      {"ui/test/Still", kStillScript},
                                                      {"ui/test/Other", kOtherPlayerScript}});
        Start();
        // Script calls are counted from 1, so the first new one is at CallCount() + 1. Whatever
        // the start-up noted is skipped.
        first = CallCount() + 1;
    }
    // Reading also consumes: the start index moves past the entries returned, so the next call
    // gives only what came after. Tests call it without using the result to drop entries they
    // don't care about.
    Strings NewCalls() {
        Strings out = Calls(first);
        first = CallCount() + 1;
        return out;
    }
    // An inactive object with a view of that script; enabling it starts the view.
    LuaView* MakeView(const char* name, const std::string& script) {
        // The object is switched off before the component is added, so luaFilePath is set by the
        // time the view wakes and loads its script.
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        auto* view = object->AddComponent<LuaView>();
        view->luaFilePath = script;
        return view;
    }
    void Frame() { scene.RunFrames(*frames.clock, 1, 0.1); }
    int first = 1;
};

TEST_F(LuaViewTest, AViewRunsItsLifeCycleInOrderAndItsFrameFunctionOnlyWhileEnabled) {
    LuaView* view = MakeView("Bag", "ui/test/View.lua");
    view->GetGameObject()->SetActive(true);
    Frame();
    // "Awake true true" means that self was the script's own table and that the script was handed
    // an object.
    EXPECT_EQ(NewCalls(), (Strings{"Awake true true", "Init", "OnEnable", "Start"}));
    // Frame() runs the scene only and leaves no OnUpdate entry, so the test dispatches the time
    // signal itself to drive the script's frame function.
    time.OnUpdate.Dispatch();
    EXPECT_EQ(NewCalls(), (Strings{"OnUpdate"}));
    view->GetGameObject()->SetActive(false);
    time.OnUpdate.Dispatch();
    EXPECT_EQ(NewCalls(), (Strings{"OnDisable"})) << "a disabled view's frame function does not run";
    view->GetGameObject()->SetActive(true);
    // Enabling a second time notes OnEnable alone: Awake, Init and Start belong to the first time.
    EXPECT_EQ(NewCalls(), (Strings{"OnEnable"}));
    // Counted while the view is enabled and hooked, so after the destruction exactly one listener,
    // the view's own, must be missing.
    const std::size_t hooks = time.OnUpdate.ListenerCount();
    // The view is still enabled here, so OnDisable comes before OnDestroy. The clean-up of the
    // class comes last and names the script and the table's id.
    Engine::Object::DestroyImmediate(view->GetGameObject());
    EXPECT_EQ(NewCalls(), (Strings{"OnDisable", "OnDestroy", "cleanClass ui.test.View view"}));
    EXPECT_EQ(time.OnUpdate.ListenerCount(), hooks - 1);
}

TEST_F(LuaViewTest, NoFrameHookWithoutAFrameFunctionAndNoScriptForAViewNeverMade) {
    const std::size_t hooks = time.OnUpdate.ListenerCount();
    // The bridge is driven directly, without a component or an object, so the listener count can
    // change only through the bridge itself.
    LuaViewBridge still;
    still.Awake(nullptr, "ui/test/Still.lua");
    still.Start();
    EXPECT_FALSE(still.HasUpdateHook());
    EXPECT_EQ(time.OnUpdate.ListenerCount(), hooks);
    // This object stays inactive until it is destroyed, so its script never wakes and has nothing
    // to be told: no OnDisable, OnDestroy or cleanClass entry may appear.
    LuaView* never = MakeView("Never", "ui/test/View.lua");
    Engine::Object::DestroyImmediate(never->GetGameObject());
    EXPECT_EQ(NewCalls(), (Strings{"still Start"})) << "destroying a view never enabled runs no script";
}

TEST_F(LuaViewTest, ANewTableCleansTheOldOneAndIsLookedUpNotStarted) {
    LuaViewBridge bridge;
    bridge.Awake(nullptr, "ui/test/View.lua");
    bridge.OnEnable();
    bridge.Start();
    ASSERT_TRUE(bridge.HasUpdateHook());
    // Drops the entries for waking, enabling and starting, so the next check sees the replacement
    // alone.
    NewCalls();
    // Assigning the table ends the old one's life at once: its OnDestroy runs, then its class is
    // cleaned. OnDisable is not noted although the bridge was enabled. The plain table would have
    // noted "plain Awake" or "plain Start" had either been called.
    bridge.ScriptTable(manager.luaState()->DoFileTable("ui/test/Plain.lua"));
    EXPECT_EQ(NewCalls(), (Strings{"OnDestroy", "cleanClass ui.test.View view"}))
        << "the old table is cleaned; the new one's Awake and Start are not called";
    EXPECT_FALSE(bridge.HasUpdateHook()) << "no frame hook for the new table's OnUpdate";
    // The plain table has an OnUpdate, so an entry here would show that the old hook survived or
    // that a new one was made.
    time.OnUpdate.Dispatch();
    EXPECT_TRUE(NewCalls().empty());
    bridge.OnDrag(); // the plain table has no OnDrag
    EXPECT_TRUE(NewCalls().empty());
}

TEST_F(LuaViewTest, ClicksAndPressesReachTheirFunctionsUntilRemovedOrCleared) {
    LuaView* view = MakeView("Shop", "ui/test/View.lua");
    view->GetGameObject()->SetActive(true);
    // The button is a child of the view's object, while the other object of the same name has no
    // parent. The click tests need both.
    Engine::GameObject* buy = Engine::GameObject::Create("Buy", view->GetGameObject());
    Engine::GameObject* other = Engine::GameObject::Create("Buy"); // the same name elsewhere
    NewCalls();
    Engine::LuaState& state = *manager.luaState();
    // The refused AddClick raises a script error. Running it under pcall lets wire() go on and
    // note the refusal; without pcall the error would end the chunk's call.
    state.DoString(
        "function setObjects(view, buy, other) V, B, O = view, buy, other end\n"
        "function wire()\n"
        "  LuaView.AddClick(V, B, function(go) calls[#calls + 1] = 'click ' .. tostring(go == B) end)\n"
        "  LuaView.AddOnPress(V, B, function(go, down) calls[#calls + 1] = 'press ' .. tostring(down) end)\n"
        "  local ok, why = pcall(LuaView.AddClick, V, O, function() calls[#calls + 1] = 'second' end)\n"
        "  calls[#calls + 1] = 'second refused ' .. tostring(not ok)\n"
        "end");
    state.GetFunction("setObjects")
        ->Call({Engine::LuaValue(Engine::LuaHostObject{view}), Engine::LuaValue(Engine::LuaHostObject{buy}),
                Engine::LuaValue(Engine::LuaHostObject{other})});
    state.GetFunction("wire")->Call();
    EXPECT_EQ(NewCalls(), (Strings{"second refused true"}));
    // The handlers are called directly, as the UI events would call them. "click true" shows that
    // the function receives the very object that was clicked.
    Engine::UIEventListener::Get(buy)->onClick(buy);
    Engine::UIEventListener::Get(buy)->onPress(buy, true);
    Engine::UIEventListener::Get(other)->onClick(other);
    EXPECT_EQ(NewCalls(), (Strings{"click true", "press true"})) << "the first function stays in place";
    // RemoveClick takes away the click only; the press function on the same button still answers
    // with "press false".
    state.DoString("LuaView.RemoveClick(V, B)");
    Engine::UIEventListener::Get(buy)->onClick(buy);
    Engine::UIEventListener::Get(buy)->onPress(buy, false);
    EXPECT_EQ(NewCalls(), (Strings{"press false"}));
    // ClearClicks also drops what AddOnPress registered, so a further press notes nothing.
    state.DoString("LuaView.ClearClicks(V)");
    Engine::UIEventListener::Get(buy)->onPress(buy, true);
    EXPECT_TRUE(NewCalls().empty());
}

TEST_F(LuaViewTest, AScriptReportsADragToAViewWhoseTableHearsItWithoutTheDelta) {
    LuaView* view = MakeView("Map", "ui/test/View.lua");
    view->GetGameObject()->SetActive(true);
    NewCalls();
    Engine::LuaState& state = *manager.luaState();
    state.DoString("function use(v) V = v end");
    state.GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{view})});
    // The drag is reported by a script, not by the UI: LuaView.OnDrag passes it to the function in
    // the view's table. Reading OnDrag from LuaWindow gives nil, which tostring turns into the
    // text that is compared.
    state.DoString(
        "LuaView.OnDrag(V, {x = 4, y = -2})\n"
        "calls[#calls + 1] = 'window drag ' .. tostring(LuaWindow.OnDrag)");
    EXPECT_EQ(NewCalls(), (Strings{"OnDrag", "window drag nil"})) << "only script views take drags";
}

TEST_F(LuaViewTest, AViewsPathAndTableAreFieldsTheScriptsReadAndSet) {
    LuaView* view = MakeView("Bag", "ui/test/View.lua");
    view->GetGameObject()->SetActive(true);
    Frame();
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    NewCalls();
    Engine::LuaState& state = *manager.luaState();
    state.DoString("function use(v, o) V, O = v, o end");
    state.GetFunction("use")->Call(
        {Engine::LuaValue(Engine::LuaHostObject{view}), Engine::LuaValue(Engine::LuaHostObject{plain})});
    // The path is changed before the table on purpose of the check below: setting luaFilePath
    // loads nothing, while setting ScriptTable replaces the table at once. Reading a field that a
    // host object lacks gives nil.
    state.DoString(
        "path = V.luaFilePath\n"
        "sameTable = V.ScriptTable.id\n"
        "V.luaFilePath = 'ui/test/Other.lua'\n"
        "V.ScriptTable = {id = 'swapped'}\n"
        "swapped = V.ScriptTable.id\n"
        "unknown = V.noSuchField == nil and O.luaFilePath == nil");
    const auto globals = state.GetTable("_G");
    EXPECT_EQ(globals->Get("path"), Engine::LuaValue(std::string("ui/test/View.lua")));
    EXPECT_EQ(globals->Get("sameTable"), Engine::LuaValue(std::string("view")));
    EXPECT_EQ(view->luaFilePath, "ui/test/Other.lua");
    EXPECT_EQ(globals->Get("swapped"), Engine::LuaValue(std::string("swapped")));
    // The clean-up still names ui.test.View although luaFilePath already holds another path, so it
    // goes by the script that was loaded and not by the field's present value.
    EXPECT_EQ(NewCalls(), (Strings{"OnDestroy", "cleanClass ui.test.View view"}))
        << "setting the table cleans the old one";
    EXPECT_EQ(globals->Get("unknown"), Engine::LuaValue(true)) << "a plain object has no view fields";
    // Reading and writing differ: an unknown field reads as nil, but writing one raises an error.
    // Each write has its own chunk, so the first error cannot hide the second.
    for (const char* write : {"V.noSuchField = 1", "O.luaFilePath = 'x'"})
        EXPECT_THROW(state.DoString(write), Engine::LuaError) << write;
}

TEST_F(LuaViewTest, AWindowOpenedForAnotherPlayerReceivesThatPlayersRecord) {
    auto viewed = std::make_shared<OtherPlayer::OtherPlayerInfo>();
    viewed->playerInfo = std::make_shared<CommonUI::CommonPlayer>();
    // Only the nested player record gets the id, yet the script reads it as info.playerId, so the
    // outer record must answer with the nested value.
    viewed->playerInfo->playerId = 4321;
    viewed->playerInfo->name = "Rival";
    viewed->heros = {std::make_shared<Hero::HeroInfo>(), std::make_shared<Hero::HeroInfo>()};
    viewed->luaTransmitDatas = {5, 9};
    struct Case {
        UI::Parameters parameters;
        const char* heard;
    };
    // The first case gives id 4321, name Rival, 2 heroes and the numbers 5,9. Missing parameters
    // and a first parameter of another type both reach the script as nil, noted as "nobody".
    for (const Case& entry :
         {Case{std::make_shared<std::vector<std::any>>(std::vector<std::any>{viewed}),
               "viewing 4321 Rival 2 5,9"},
          Case{nullptr, "nobody"},
          Case{std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("not a player")}),
               "nobody"}}) {
        Engine::GameObject* object = Engine::GameObject::Create("Detail");
        object->SetActive(false);
        auto* window = object->AddComponent<LuaWindow>();
        window->luaFilePath = "ui/test/Other.lua";
        // Path and parameters are set while the object is inactive, because the window hands the
        // player over when it opens.
        window->parameters = entry.parameters;
        object->SetActive(true);
        Frame();
        EXPECT_EQ(NewCalls(), (Strings{entry.heard}));
        // Each case destroys its window and then drops the entries of the destruction, so the next
        // case starts with an empty list.
        Engine::Object::DestroyImmediate(object);
        NewCalls();
    }
}

} // namespace
} // namespace Vek::Module
