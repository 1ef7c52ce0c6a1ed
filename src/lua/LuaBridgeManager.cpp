/*
 * Brings the scripts up in a chain of two loads: the script collection installs the file reader
 * and prepares the interpreter, then the schemas let Init.lua run and the bridges start. Inject
 * must come before Initialize, as it supplies the asset source and the bridges. Both loads end in
 * OnAsset, which refuses unverified assets. The interpreter belongs to a scene component and is
 * created on demand, so its pointer is checked against that component before it is handed out.
 * Script errors are logged and the client goes on.
 */
#include "lua/LuaBridgeManager.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "data/AssetManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "lua/LuaAssetSource.h"
#include "lua/LuaBattleBridge.h"
#include "lua/LuaBridgeLoader.h"
#include "lua/LuaBridgeState.h"
#include "lua/LuaHostClasses.h"
#include "lua/LuaPropsBridge.h"
#include "lua/LuaProtoBridge.h"
#include "lua/LuaSignalBridge.h"
#include "lua/LuaToolAssets.h"
#include "platform/PlatformManager.h"
#include "startup/AppSignals.h"

#include <lua.hpp>

namespace Vek::Module {

Core::Hook<LuaBridgeManager*> LuaBridgeManager::instance{"LuaBridgeManager.instance"};

// The own signal object serves until Inject replaces it with the context's single instance.
LuaBridgeManager::LuaBridgeManager() : luaSignal(std::make_shared<Core::LuaSignal>()) { instance = this; }

LuaBridgeManager::~LuaBridgeManager() {
    // A newer manager may have taken the place already; it must not be cleared.
    if (instance == this) instance = nullptr;
}

void LuaBridgeManager::Inject(Engine::Injector& injector) {
    if (auto assets = injector.Get<Core::AssetManager>()) {
        // The asset manager outlives the context's services; the source only borrows it.
        assetManager = std::make_shared<AssetManagerSource>(*assets);
    }
    // The four bridges are single instances of the context, bound on first use.
    signalBridge = injector.Binder().GetOrBindSingle<LuaSignalBridge>();
    protoBridge = injector.Binder().GetOrBindSingle<LuaProtoBridge>();
    propsBridge = injector.Binder().GetOrBindSingle<LuaPropsBridge>();
    luaBattleBridge = injector.Binder().GetOrBindSingle<LuaBattleBridge>();
    luaSignal = injector.Binder().GetOrBindSingle<Core::LuaSignal>();
    // The login data is read at each call, so an edition known only after injection still counts.
    isNostalgic = [] {
        const Core::PlatformManager* platform = Core::PlatformManager::instance;
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
    if (Core::ModuleRoot::instance) sceneRoot = Core::ModuleRoot::instance->GetGameObject();
}

// Built on the first call and then kept; a later Inject does not build it anew.
LuaToolAssets& LuaBridgeManager::ToolAssets() {
    if (!_toolAssets) _toolAssets = std::make_unique<LuaToolAssets>(assetManager);
    return *_toolAssets;
}

void LuaBridgeManager::Initialize() {
    _status = Core::InitState::Init;
    if (!assetManager) {
        Core::Debugger::LogError("LuaBridgeManager: no asset manager, the scripts do not start");
        // Inited means that the start attempt is over, not that the scripts run.
        _status = Core::InitState::Inited;
        return;
    }
    assetManager->Load(kScriptsAsset,
                       [this](const std::string& name, Engine::AssetPtr object) { OnAsset(name, object); });
}

// Handles both loads and tells them apart by name. An object that is no text asset is treated like
// a missing one.
void LuaBridgeManager::OnAsset(const std::string& name, const Engine::AssetPtr& object) {
    const auto* text = dynamic_cast<const Engine::TextAsset*>(object.get());
    const std::optional<std::string> unverified =
        text && assetManager ? assetManager->Unverified(name) : std::nullopt;
    if (unverified) {
        Core::Debugger::LogError(name + " is not run: " + *unverified);
        // Dropping the text sends a refused asset past both branches that would use it, to the
        // warning at the end.
        text = nullptr;
    }
    if (text && name == kScriptsAsset) {
        _loader = LuaBridgeLoader::InitFileSources(text->bytes(), isNostalgic.Plugged());
        if (_loader) {
            // The new reader is installed by now, so files the interpreter asks for come from the
            // new collection.
            PrepareInterpreter();
            // Requested only after the interpreter is prepared, because the schema branch needs
            // _luaState.
            assetManager->Load(kSchemasAsset, [this](const std::string& next, Engine::AssetPtr loaded) {
                OnAsset(next, loaded);
            });
        }
    } else if (text && name == kSchemasAsset && _luaState) {
        StartScripts(*text);
    } else if (!text) {
        Core::Debugger::LogWarning(name + " is missing; the scripts go on without it");
    }
    // Set for a missing or refused asset too, so such a failure does not leave the status at Init.
    _status = Core::InitState::Inited;
}

void LuaBridgeManager::PrepareInterpreter() {
    // The first start creates the interpreter; a later one keeps it and only resets the scripts in
    // it.
    if (!_luaState) {
        if (Engine::LuaState* state = luaState()) state->Start();
    } else {
        ResetScripts();
    }
}

void LuaBridgeManager::ResetScripts() {
    // The cached function belongs to the scripts being reset; the next CleanView looks it up
    // again.
    _cleanClassFun = nullptr;
    CallGlobal("modulesDestroyLuaFilesCache");
    CallGlobal("cleanAll");
    try {
        _luaState->DoString("package.loaded['Init'] = null", "reset");
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("resetting the scripts: ") + error.what());
    }
}

void LuaBridgeManager::StartScripts(const Engine::TextAsset& schemas) {
    Engine::LuaState& state = *_luaState;
    try {
        state.DoFile("Init.lua");
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("Init.lua: ") + error.what());
        // Without a completed Init.lua no bridge is initialized.
        return;
    }
    CallGlobal("modulesInitialize");
    if (const auto setFlag = state.GetFunction("SetGameFlg")) {
        try {
            setFlag->Call({Engine::LuaValue(isNostalgic && isNostalgic() ? 3.0 : 1.0)});
        } catch (const std::exception& error) {
            Core::Debugger::LogError(std::string("SetGameFlg: ") + error.what());
        }
    }
    if (signalBridge) signalBridge->Initialize(this, state);
    if (propsBridge) propsBridge->Initialize(this, state);
    if (protoBridge) {
        // The bridge gets its manager and interpreter before it parses, as no Initialize call sets
        // them here.
        protoBridge->_luaManager = this;
        protoBridge->_luaState = &state;
        protoBridge->parseBinary(&schemas);
    }
    // Comes after the signal bridge, through which the battle bridge calls the scripts.
    if (luaBattleBridge) luaBattleBridge->Initialize(this, state).initBattleCallBack();
}

// The result tells whether the function exists, not whether it succeeded: a call that throws is
// logged and still gives true.
bool LuaBridgeManager::CallGlobal(const char* name) {
    const auto function = _luaState ? _luaState->GetFunction(name) : nullptr;
    if (!function) return false;
    try {
        function->Call();
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string(name) + ": " + error.what());
    }
    return true;
}

// The interpreter stays open and _luaState stays set, so the next Initialize goes through
// ResetScripts. The loader's collection is dropped before modulesCleanup runs, so a file read
// during that call comes from the search paths.
void LuaBridgeManager::Cleanup() {
    if (_loader) _loader->Clean();
    if (protoBridge) protoBridge->Clean();
    if (signalBridge) signalBridge->Clean();
    if (luaBattleBridge) luaBattleBridge->Clean();
    CallGlobal("modulesCleanup");
    _status = Core::InitState::None;
}

void LuaBridgeManager::Logout() { CallGlobal("modulesLogout"); }

LuaBridgeState* LuaBridgeManager::luabridge() {
    if (LuaBridgeState* existing = _luabridge.Get()) return existing;
    Engine::GameObject* object = Engine::GameObject::Create("LuaBridgeState", sceneRoot);
    if (!object) return nullptr;
    try {
        // The callback binds the host classes to the component's interpreter. If adding the
        // component throws, the handle stays unset and the caller gets null.
        _luabridge = object->AddComponent<LuaBridgeState>(
            [this](Engine::LuaState& state) { BindBridgeHostClasses(state, *this); });
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("the script interpreter cannot start: ") + error.what());
    }
    return _luabridge.Get();
}

// Compares the cached pointer with the component's current interpreter, drops it on a mismatch and
// creates a new component when none is left. Null means the interpreter could not be started.
Engine::LuaState* LuaBridgeManager::luaState() {
    LuaBridgeState* bridge = _luabridge.Get();
    // The interpreter closes with its component; a stale pointer is never handed out.
    if (_luaState && (!bridge || bridge->luaState.get() != _luaState)) _luaState = nullptr;
    if (!_luaState && (bridge = luabridge())) _luaState = bridge->luaState.get();
    return _luaState;
}

void LuaBridgeManager::CollectGarbage() {
    // Asks the handle directly instead of calling luabridge(), which would create an interpreter
    // just to collect in it.
    if (LuaBridgeState* bridge = _luabridge.Get(); bridge && bridge->luaState)
        lua_gc(bridge->luaState->L(), LUA_GCCOLLECT, 0);
}

void LuaBridgeManager::CleanView(const std::shared_ptr<Engine::LuaTable>& view, const std::string& path) {
    Core::Debugger::Log("cleanView path = " + path);
    // A view may outlive the interpreter at shut-down: its clean-up then has no script to call.
    if (const LuaBridgeState* bridge = _luabridge.Get(); !bridge || bridge->luaState.get() != _luaState) {
        // Both go together, since the cached function lived in the interpreter that is gone. No
        // new interpreter is created for a clean-up.
        _luaState = nullptr;
        _cleanClassFun = nullptr;
    }
    // Looked up once and kept for later views; while the scripts define no cleanClass, each call
    // tries again and returns.
    if (!_cleanClassFun && _luaState) _cleanClassFun = _luaState->GetFunction("cleanClass");
    if (!_cleanClassFun) return;
    try {
        _cleanClassFun->Call({Engine::LuaValue(view), Engine::LuaValue(path)});
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("cleanClass: ") + error.what());
    }
}

} // namespace Vek::Module
