/*
 * Runs one view's script file and keeps the returned table together with its life-cycle functions,
 * looked up once by name. All calls into the script go through CallScript, which skips absent or
 * disposed functions and logs errors. Handlers given to objects and to the frame event hold the
 * shared cell _self instead of the bridge, so they can find out that it is gone. clean() ends
 * everything in a fixed order and may be called again without effect.
 */
#include "lua/LuaViewBridge.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "lua/LuaBridgeManager.h"

#include <algorithm>
#include <stdexcept>

namespace Vek::Module {
namespace {

using FunctionPtr = std::shared_ptr<Engine::LuaFunction>;

// Clicks and presses share the map _buttons; the suffix keeps them apart. An object "Ok" uses the
// keys "Ok" and "Ok|OnPress".
constexpr const char* kPressSuffix = "|OnPress";

// Disposes the function itself, so other holders of the same pointer lose it too; null is
// accepted.
void Release(FunctionPtr& function) {
    if (function) function->Dispose();
    function = nullptr;
}

} // namespace

// Emptying the shared cell tells handlers still installed on objects that the bridge is gone. The
// script's "OnDestroy" is not called from here, only from clean(), so owners call that first.
LuaViewBridge::~LuaViewBridge() {
    *_self = nullptr;
    RemoveUpdateHook();
}

std::string LuaViewBridge::PackPath(const std::string& luaFilePath) {
    std::string path = luaFilePath;
    // The ending has to go before the separators change and is matched by exact case: "a/View.lua"
    // gives "a.View", while "a/View.LUA" gives "a.View.LUA".
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".lua") == 0) path.resize(path.size() - 4);
    std::replace(path.begin(), path.end(), '/', '.');
    std::replace(path.begin(), path.end(), '\\', '.');
    return path;
}

// Asked at each use: at shut-down the manager may be gone before the last view.
LuaBridgeManager* LuaViewBridge::luaManager() { return LuaBridgeManager::instance; }

// Errors derived from std::exception stop here, so a failing "Awake" does not keep "Init" from
// being called, and an error in "OnDestroy" does not interrupt the clean-up.
void LuaViewBridge::CallScript(const FunctionPtr& function, std::initializer_list<Engine::LuaValue> args) {
    // After the interpreter has closed (shut-down) there is no script left to call.
    if (!function || function->Disposed()) return;
    try {
        function->Call(args);
    } catch (const std::exception& error) {
        Core::Debugger::LogError(_luaFilePath + ": " + error.what());
    }
}

// The path is stored before InitLua, which reads it from the field. If the file gives no table on
// this first run, the function fields stay null and both calls below do nothing.
void LuaViewBridge::Awake(Engine::GameObject* obj, const std::string& luaFilePath) {
    _luaFilePath = luaFilePath;
    _packPath = PackPath(luaFilePath);
    InitLua();
    CallScript(_awakeLuaFun, {Engine::LuaValue(_scriptTable), Engine::LuaValue(Engine::LuaHostObject{obj})});
    CallScript(_initLuaFun);
}

void LuaViewBridge::InitLua() {
    LuaBridgeManager* manager = luaManager();
    // Without a manager or an interpreter the view simply stays without a script; nothing is
    // logged.
    Engine::LuaState* state = manager ? manager->luaState() : nullptr;
    if (!state) return;
    std::shared_ptr<Engine::LuaTable> table;
    try {
        table = state->DoFileTable(_luaFilePath);
    } catch (const std::exception& error) {
        Core::Debugger::LogError("script view " + _luaFilePath + ": " + error.what());
        return;
    }
    // The overload with an argument installs the table and looks up its functions. A file that
    // returns no table leaves the present state as it was.
    if (table) ScriptTable(std::move(table));
}

void LuaViewBridge::ScriptTable(std::shared_ptr<Engine::LuaTable> table) {
    // The old table must be cleaned while its fields are still set. This also drops the click
    // routes and the frame hook, and only Start() adds the hook again, so a replacement table's
    // "OnUpdate" does not run until then.
    if (_scriptTable) clean();
    _scriptTable = std::move(table);
    LookUp();
}

void LuaViewBridge::LookUp() {
    struct Slot {
        const char* name;
        FunctionPtr LuaViewBridge::*field;
    };
    // The names are the keys in the script's table, spelled exactly, including the small first
    // letter of "onAnimationCallBack". A new function needs a row here and a release in clean().
    static constexpr Slot kSlots[] = {
        {"Awake", &LuaViewBridge::_awakeLuaFun},
        {"Init", &LuaViewBridge::_initLuaFun},
        {"InitOtherPlayer", &LuaViewBridge::_initOtherPlayerLuaFun},
        {"Start", &LuaViewBridge::_startLuaFun},
        {"OnUpdate", &LuaViewBridge::_onUpdateLuaFun},
        {"OnEnable", &LuaViewBridge::_onEnableLuaFun},
        {"OnDisable", &LuaViewBridge::_onDisableLuaFun},
        {"OnDestroy", &LuaViewBridge::_onDestroyLuaFun},
        {"onAnimationCallBack", &LuaViewBridge::_onAnimationCallBackFun},
        {"OnDrag", &LuaViewBridge::_onDragLuaFun},
    };
    // Every field is written, so a function the new table lacks becomes null instead of keeping
    // the previous table's.
    for (const Slot& slot : kSlots)
        this->*slot.field = _scriptTable ? _scriptTable->GetFunction(slot.name) : nullptr;
}

void LuaViewBridge::Start() {
    CallScript(_startLuaFun);
    Core::TimeManager* time = Core::TimeManager::Instance();
    // A hook of 0 means none is registered. A repeated Start() calls the script's "Start" again
    // but does not add a second listener, which would double the updates.
    if (!_onUpdateLuaFun || !time || _updateHook) return;
    // The listener stays registered while the view is disabled; _isEnable decides at each frame
    // whether the script is called.
    _updateHook = time->OnUpdate.AddListener([self = _self] {
        LuaViewBridge* bridge = *self;
        if (bridge && bridge->_isEnable) bridge->CallScript(bridge->_onUpdateLuaFun);
    });
}

void LuaViewBridge::RemoveUpdateHook() {
    if (!_updateHook) return;
    if (Core::TimeManager* time = Core::TimeManager::Instance()) time->OnUpdate.RemoveListener(_updateHook);
    _updateHook = 0;
}

void LuaViewBridge::OnEnable() {
    _isEnable = true;
    CallScript(_onEnableLuaFun);
}

void LuaViewBridge::OnDisable() {
    _isEnable = false;
    CallScript(_onDisableLuaFun);
}

void LuaViewBridge::OnDrag() { CallScript(_onDragLuaFun); }
void LuaViewBridge::AnimationCallBack() { CallScript(_onAnimationCallBackFun); }

void LuaViewBridge::InitOtherPlayerData(const Engine::LuaValue& playerInfo) {
    CallScript(_initOtherPlayerLuaFun, {playerInfo});
}

void LuaViewBridge::AddClick(Engine::GameObject* go, FunctionPtr luafunc) {
    if (!go || !luafunc) return;
    const std::string name = go->Name();
    // Routes are keyed by object name, not by object: two different buttons both named "Ok"
    // collide, and the second raises the error before anything is changed.
    if (_buttons.count(name)) throw std::invalid_argument("a click of \"" + name + "\" is already routed");
    _buttons[name] = std::move(luafunc);
    Engine::UIEventListener::Get(go)->onClick =
        Engine::UIDelegate<Engine::GameObject*>([self = _self, name](Engine::GameObject* clicked) {
            // The function is looked up at click time. After RemoveClick the handler is still on
            // the object but finds no entry, and a function added later under the same name is
            // found.
            LuaViewBridge* bridge = *self;
            if (!bridge) return;
            const auto it = bridge->_buttons.find(name);
            if (it != bridge->_buttons.end())
                bridge->CallScript(it->second, {Engine::LuaValue(Engine::LuaHostObject{clicked})});
        });
}

void LuaViewBridge::AddOnPress(Engine::GameObject* go, FunctionPtr luafunc) {
    if (!go || !luafunc) return;
    const std::string name = go->Name() + kPressSuffix;
    if (_buttons.count(name))
        throw std::invalid_argument("a press of \"" + go->Name() + "\" is already routed");
    _buttons[name] = std::move(luafunc);
    // The script function gets the object and the state, true for down and false for up.
    Engine::UIEventListener::Get(go)->onPress = Engine::UIDelegate<Engine::GameObject*, bool>(
        [self = _self, name](Engine::GameObject* pressed, bool down) {
            LuaViewBridge* bridge = *self;
            if (!bridge) return;
            const auto it = bridge->_buttons.find(name);
            if (it != bridge->_buttons.end())
                bridge->CallScript(
                    it->second, {Engine::LuaValue(Engine::LuaHostObject{pressed}), Engine::LuaValue(down)});
        });
}

void LuaViewBridge::RemoveClick(Engine::GameObject* go) {
    if (go) RemoveEvent(go->Name());
}

void LuaViewBridge::RemoveOnPress(Engine::GameObject* go) {
    if (go) RemoveEvent(go->Name() + kPressSuffix);
}

// Takes the full key, so a press needs its suffix. An unknown name is ignored, and a removed one
// can be routed again.
void LuaViewBridge::RemoveEvent(const std::string& name) {
    const auto it = _buttons.find(name);
    if (it == _buttons.end()) return;
    Release(it->second);
    _buttons.erase(it);
}

void LuaViewBridge::ClearClicks() {
    for (auto& entry : _buttons) Release(entry.second);
    _buttons.clear();
}

void LuaViewBridge::clean() {
    ClearClicks();
    RemoveUpdateHook();
    // "OnDestroy" is left out of this list because it still has to be called below, when routes,
    // frame hook and the other functions are already gone but the table still exists.
    for (FunctionPtr* handle :
         {&_awakeLuaFun, &_initLuaFun, &_initOtherPlayerLuaFun, &_startLuaFun, &_onUpdateLuaFun,
          &_onEnableLuaFun, &_onDisableLuaFun, &_onAnimationCallBackFun, &_onDragLuaFun})
        Release(*handle);
    if (_onDestroyLuaFun) {
        CallScript(_onDestroyLuaFun);
        Release(_onDestroyLuaFun);
    }
    if (_scriptTable) {
        // The manager gets the table before it is disposed; without a manager this step is skipped
        // and the table is still released.
        if (LuaBridgeManager* manager = luaManager()) manager->CleanView(_scriptTable, _packPath);
        _scriptTable->Dispose();
        _scriptTable = nullptr;
    }
}

} // namespace Vek::Module
