#pragma once
// What a script-driven view does, shared by the two components that carry a script
// (LuaView, a part of a screen, and LuaWindow, a window of the window manager): runs
// the view's script file, keeps the table it returns, calls the table's life-cycle
// functions by name at the right moments, routes clicks and presses of objects to script
// functions, and cleans all of it up when the view goes away.
//
// Order for a template instantiated enabled: the script file runs, then "Awake" (with
// the table and the view's object) and "Init"; "OnEnable"; "Start". Later "OnDisable"
// and "OnEnable" as the view is hidden and shown; finally "OnDestroy" and the scripts'
// "cleanClass". "OnUpdate" runs every frame while the view is enabled, and only when the
// table defines it.

#include "engine/lua/LuaValue.h"

#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
class LuaFunction;
class LuaTable;
} // namespace Vek::Engine

namespace Vek::Module {

class LuaBridgeManager;

class LuaViewBridge {
public:
    LuaViewBridge() = default;
    ~LuaViewBridge();
    LuaViewBridge(const LuaViewBridge&) = delete;
    LuaViewBridge& operator=(const LuaViewBridge&) = delete;

    // The module name of a script path: "ui/bag/BagView.lua" -> "ui.bag.BagView".
    static std::string PackPath(const std::string& luaFilePath);

    void Awake(Engine::GameObject* obj, const std::string& luaFilePath);
    void InitLua();

    const std::shared_ptr<Engine::LuaTable>& ScriptTable() const { return _scriptTable; }
    // Installs a table: a table already installed is cleaned first (its "OnDestroy" and
    // the scripts' clean-up run); the new table's functions are looked up, not called.
    void ScriptTable(std::shared_ptr<Engine::LuaTable> table);

    void Start();
    void OnEnable();
    void OnDisable();
    void OnDrag();
    void AnimationCallBack();
    bool AttentionOtherPlayerData() const { return _initOtherPlayerLuaFun != nullptr; }
    void InitOtherPlayerData(const Engine::LuaValue& playerInfo);

    // Clicks and presses; a name already routed raises an error (std::invalid_argument)
    // and leaves the first function in place.
    void AddClick(Engine::GameObject* go, std::shared_ptr<Engine::LuaFunction> luafunc);
    void AddOnPress(Engine::GameObject* go, std::shared_ptr<Engine::LuaFunction> luafunc);
    void RemoveClick(Engine::GameObject* go);
    void RemoveOnPress(Engine::GameObject* go);
    void RemoveEvent(const std::string& name);
    void ClearClicks();

    void clean();
    void OnDestroy() { clean(); }

    LuaBridgeManager* luaManager();
    bool HasUpdateHook() const { return _updateHook != 0; }
    bool IsEnabled() const { return _isEnable; }

private:
    void LookUp();
    // Calls a held function with the arguments; a script error is logged.
    void CallScript(const std::shared_ptr<Engine::LuaFunction>& function,
                    std::initializer_list<Engine::LuaValue> args = {});
    void RemoveUpdateHook();

    std::shared_ptr<Engine::LuaFunction> _awakeLuaFun, _initLuaFun, _initOtherPlayerLuaFun, _startLuaFun,
        _onEnableLuaFun, _onUpdateLuaFun, _onDisableLuaFun, _onDestroyLuaFun, _onAnimationCallBackFun,
        _onDragLuaFun;
    std::string _luaFilePath;
    std::string _packPath;
    std::shared_ptr<Engine::LuaTable> _scriptTable;
    std::map<std::string, std::shared_ptr<Engine::LuaFunction>> _buttons;
    bool _isEnable = false;
    int _updateHook = 0;
    // Closures installed on objects outlive neither the bridge nor its clean-up.
    std::shared_ptr<LuaViewBridge*> _self = std::make_shared<LuaViewBridge*>(this);
};

} // namespace Vek::Module
