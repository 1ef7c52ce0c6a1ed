/*
 * Initialize walks the forwarded-signal table, finds the source of each row and subscribes a
 * lambda that leads to Forward, which shapes the script call by the row's form. The callSignal
 * overloads meet in Call, which gets the script function through a lazily filled slot. The binder
 * has to be set before Initialize, since without it no row gets a listener. Clean undoes the
 * subscriptions and the per-second hooks; it opens Initialize, so a second start does not double
 * the listeners, and it also runs on destruction.
 */
#include "lua/LuaSignalBridge.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaSignalTable.h"

namespace Vek::Module {

LuaSignalBridge::LuaSignalBridge() : self_(std::make_shared<LuaSignalBridge*>(this)) {}

// The shared cell is nulled before Clean, so a tick that can still lock it finds null and returns.
LuaSignalBridge::~LuaSignalBridge() {
    *self_ = nullptr;
    Clean();
}

void LuaSignalBridge::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    binder = &injector.Binder();
}

LuaSignalBridge& LuaSignalBridge::Initialize(LuaBridgeManager* manager, Engine::LuaState& state) {
    Clean();
    _luaManager = manager;
    _luaState = &state;
    std::string missing;
    for (const ForwardedSignal& row : ForwardedSignals()) {
        const LuaSignalSources::Source* source = LuaSignalSources::Shared().Find(row.source);
        if (!source || !binder) {
            missing += (missing.empty() ? "" : ", ") + std::string(row.source);
            continue;
        }
        // Capturing the row by reference works because the table has static storage and outlives
        // the listeners; `this` stays valid because Clean unsubscribes before the bridge goes.
        listeners_.push_back(
            (*source)(*binder, [this, &row](const ScriptArgs& args) { Forward(row, args); }));
    }
    if (!missing.empty())
        Core::Debugger::LogWarning(
            "LuaSignalBridge: not forwarded to the scripts, no source is registered for: " + missing);
    _timeSecondSignal = _luaState->GetFunction("timeSecondSignal");
    return *this;
}

void LuaSignalBridge::Clean() {
    _decoderSignal = nullptr;
    _timeSecondSignal = nullptr;
    for (auto& unsubscribe : listeners_) unsubscribe();
    listeners_.clear();
    while (!secondHooks_.empty()) RemoveSecondHook();
    // With no state, Started() is false and Cached stops looking up names.
    _luaState = nullptr;
}

void LuaSignalBridge::Forward(const ForwardedSignal& row, const ScriptArgs& args) {
    // A script error ends this signal's call only: the dispatcher and the signal's
    // other listeners go on.
    try {
        switch (row.form) {
            case SignalForm::Logout:
                // Hooks work as a stack: UserInfo pushes one, Logout removes the newest.
                RemoveSecondHook();
                return;
            case SignalForm::UserInfo:
                // The hook goes in before the script call, so it stays even if that call throws.
                AddSecondHook();
                [[fallthrough]];
            case SignalForm::KeyOnly:
                callSignal(std::string(row.key));
                return;
            case SignalForm::TableText:
                callSignal(std::string(row.key), args);
                return;
            case SignalForm::ListText: {
                // A missing or differently typed first argument becomes a null list; the script is
                // still called.
                const auto* list = args.empty() ? nullptr : std::get_if<U64List>(&args.front());
                callSignal(std::string(row.key), objToTableText(list));
                return;
            }
            case SignalForm::BattleExit: {
                const auto* type = args.empty() ? nullptr : std::get_if<std::int32_t>(&args.front());
                if (!type) return;
                // The type check above proves there is a first element to skip. Arguments {3,
                // true, 50, false} call key "BattleExit_3" with {true, 50, false}.
                const ScriptArgs rest(args.begin() + 1, args.end());
                callSignal(std::string(row.key) + std::to_string(*type), rest);
                return;
            }
        }
    } catch (const std::exception& error) {
        Core::Debugger::LogError("decoderSignal " + std::string(row.key) + ": " + error.what());
    }
}

void LuaSignalBridge::AddSecondHook() {
    if (!timeManager) return;
    // The listener holds a weak pointer to the cell and not `this`, so it neither keeps the bridge
    // alive nor reaches it after destruction.
    secondHooks_.push_back(timeManager->OnSecond.AddListener([bridge = std::weak_ptr(self_)] {
        const auto self = bridge.lock();
        if (!self || !*self) return;
        if (const auto& tick = (*self)->_timeSecondSignal) tick->Call();
    }));
}

void LuaSignalBridge::RemoveSecondHook() {
    if (secondHooks_.empty()) return;
    const Engine::ListenerId id = secondHooks_.back();
    // The id is dropped even without a time manager; otherwise the loop in Clean would never end.
    secondHooks_.pop_back();
    if (timeManager) timeManager->OnSecond.RemoveListener(id);
}

std::shared_ptr<Engine::LuaFunction> LuaSignalBridge::Cached(std::shared_ptr<Engine::LuaFunction>& slot,
                                                             const char* name) {
    // A failed lookup leaves the slot empty, so the next call asks the state again.
    if (!slot && _luaState) slot = _luaState->GetFunction(name);
    return slot;
}

std::shared_ptr<Engine::LuaFunction> LuaSignalBridge::decoderSignal() {
    return Cached(_decoderSignal, "decoderSignal");
}

std::shared_ptr<Engine::LuaTable> LuaSignalBridge::Call(const std::string& key,
                                                        const std::optional<std::string>& text) {
    const auto function = decoderSignal();
    if (!function) {
        if (_luaState) Core::Debugger::LogError("the scripts define no decoderSignal; " + key + " is lost");
        return nullptr;
    }
    // Without a text the script gets one argument; a text that is present, even an empty one, goes
    // along as the second.
    if (!text) return function->Call({Engine::LuaValue(key)});
    return function->Call({Engine::LuaValue(key), Engine::LuaValue(*text)});
}

std::shared_ptr<Engine::LuaTable> LuaSignalBridge::callSignal(const std::string& key) {
    return Call(key, std::nullopt);
}

std::shared_ptr<Engine::LuaTable> LuaSignalBridge::callSignal(const std::string& key,
                                                              const ScriptArgs& args) {
    return Call(key, objToTableText(&args));
}

std::shared_ptr<Engine::LuaTable> LuaSignalBridge::callSignal(const std::string& key,
                                                              const std::string& text) {
    return Call(key, text);
}

int LuaSignalBridge::workShopHero(std::optional<std::string>& name) {
    // Reset first, so a name from an earlier call cannot survive an early return.
    name.reset();
    const auto function = Cached(_workShopFun, "workshopSignalCallBack");
    const auto table = function ? function->Call() : nullptr;
    if (!table) return 0;
    const Engine::LuaValue second = table->Get(2);
    if (const auto* text = std::get_if<std::string>(&second)) name = *text;
    const Engine::LuaValue first = table->Get(1);
    const auto* number = std::get_if<double>(&first);
    // A first element that is no number, or does not convert to int, gives 0, the same answer as
    // no table.
    return number ? Engine::NumberAs<int>(*number).value_or(0) : 0;
}

std::shared_ptr<Engine::LuaTable> LuaSignalBridge::storyHeros() {
    const auto function = Cached(_storyHerosFun, "storyHerosSignalCallBack");
    return function ? function->Call() : nullptr;
}

} // namespace Vek::Module
