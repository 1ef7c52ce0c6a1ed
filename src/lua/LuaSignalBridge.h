#pragma once
// Forwards game signals to the scripts: each signal of the forwarded-signal table
// calls the script function "decoderSignal" with its key and, by its form, nothing,
// the table text of its arguments or its list text. While a player is signed in,
// "timeSecondSignal" runs once per game-timer second. Also answers the two questions
// the formation screens ask the scripts.

#include "engine/inject/Signal.h"
#include "lua/LuaSignalSources.h"
#include "lua/ScriptValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
class InjectionBinder;
class LuaFunction;
class LuaState;
class LuaTable;
} // namespace Vek::Engine

namespace Vek::Core {
class TimeManager;
}

namespace Vek::Module {

class LuaBridgeManager;

class LuaSignalBridge {
public:
    LuaSignalBridge();
    ~LuaSignalBridge();

    // Collaborators; Inject fills them from the application context, tests set them.
    Core::TimeManager* timeManager = nullptr;
    Engine::InjectionBinder* binder = nullptr;
    void Inject(Engine::Injector& injector);

    LuaSignalBridge& Initialize(LuaBridgeManager* manager, Engine::LuaState& state);
    void Clean();

    std::shared_ptr<Engine::LuaTable> callSignal(const std::string& key);
    std::shared_ptr<Engine::LuaTable> callSignal(const std::string& key, const ScriptArgs& args);
    std::shared_ptr<Engine::LuaTable> callSignal(const std::string& key, const std::string& text);
    std::shared_ptr<Engine::LuaFunction> decoderSignal();

    // Element 1 of "workshopSignalCallBack"'s table; `name` gets element 2 when it is a text.
    int workShopHero(std::optional<std::string>& name);
    std::shared_ptr<Engine::LuaTable> storyHeros();

    bool Started() const { return _luaState != nullptr; }

private:
    void Forward(const struct ForwardedSignal& row, const ScriptArgs& args);
    void AddSecondHook();
    void RemoveSecondHook();
    std::shared_ptr<Engine::LuaFunction> Cached(std::shared_ptr<Engine::LuaFunction>& slot, const char* name);
    std::shared_ptr<Engine::LuaTable> Call(const std::string& key, const std::optional<std::string>& text);

    LuaBridgeManager* _luaManager = nullptr;
    Engine::LuaState* _luaState = nullptr;
    std::shared_ptr<Engine::LuaFunction> _decoderSignal;
    std::shared_ptr<Engine::LuaFunction> _timeSecondSignal;
    std::shared_ptr<Engine::LuaFunction> _workShopFun;
    std::shared_ptr<Engine::LuaFunction> _storyHerosFun;
    std::vector<LuaSignalSources::Unsubscribe> listeners_;
    std::vector<Engine::ListenerId> secondHooks_;
    // The per-second hook reaches the bridge only while it is alive.
    std::shared_ptr<LuaSignalBridge*> self_;
};

} // namespace Vek::Module
