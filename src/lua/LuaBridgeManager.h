#pragma once
// The start-up service of the script side: loads the packed scripts ("LuaScripts"),
// creates the interpreter (or resets the running one), loads the scripts' message
// schemas ("ProtoConfig"), runs "Init.lua" and the scripts' start functions, and starts
// the four bridges. It owns the interpreter for the rest of the client.
//
// It reports itself initialised as soon as the "LuaScripts" callback has run, before
// "ProtoConfig" has arrived; the scripts and the bridges come up in the second callback.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
class Injector;
class LuaFunction;
class LuaState;
class LuaTable;
} // namespace Vek::Engine

namespace Vek::Core {
class LuaSignal;
}

namespace Vek::Module {

class ILuaAssetSource;
class LuaToolAssets;
class LuaBattleBridge;
class LuaBridgeLoader;
class LuaBridgeState;
class LuaPropsBridge;
class LuaProtoBridge;
class LuaSignalBridge;

class LuaBridgeManager : public Core::IModel {
public:
    static constexpr const char* kScriptsAsset = "LuaScripts";
    static constexpr const char* kSchemasAsset = "ProtoConfig";

    LuaBridgeManager();
    ~LuaBridgeManager() override;
    // The manager of the running client (the last one made), for the script views.
    static Core::Hook<LuaBridgeManager*> instance;

    // Collaborators; Inject fills them from the application context, tests set them.
    std::shared_ptr<ILuaAssetSource> assetManager;
    std::shared_ptr<LuaSignalBridge> signalBridge;
    std::shared_ptr<LuaProtoBridge> protoBridge;
    std::shared_ptr<LuaPropsBridge> propsBridge;
    std::shared_ptr<LuaBattleBridge> luaBattleBridge;
    // What the scripts raise through the host API (the guild craft's red point among it).
    std::shared_ptr<Core::LuaSignal> luaSignal;
    Core::Hook<bool()> isNostalgic{"LuaBridgeManager.isNostalgic"};
    // The scripts' synchronous asset tools over `assetManager`, made on first use.
    LuaToolAssets& ToolAssets();
    // Where the interpreter's scene object goes (the scene root object); none: a root object.
    Engine::GameObject* sceneRoot = nullptr;
    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return _status; }

    Engine::LuaState* luaState();
    // A full garbage collection of the running interpreter (none is started for it).
    void CollectGarbage();
    LuaBridgeState* luabridge();
    void CleanView(const std::shared_ptr<Engine::LuaTable>& view, const std::string& path);
    void DebugSnapshot(bool end) { (void)end; }

    void OnAsset(const std::string& name, const Engine::AssetPtr& object);
    const std::shared_ptr<LuaBridgeLoader>& Loader() const { return _loader; }

private:
    void PrepareInterpreter();
    void ResetScripts();
    void StartScripts(const Engine::TextAsset& schemas);
    // Calls a global script function without arguments; false when it is absent.
    bool CallGlobal(const char* name);

    Core::InitState _status = Core::InitState::None;
    std::shared_ptr<LuaBridgeLoader> _loader;
    Engine::LuaState* _luaState = nullptr;
    Engine::Ref<LuaBridgeState> _luabridge;
    std::shared_ptr<Engine::LuaFunction> _cleanClassFun;
    std::unique_ptr<LuaToolAssets> _toolAssets;
};

} // namespace Vek::Module
