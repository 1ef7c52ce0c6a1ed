#pragma once
// Where the signal bridge finds the signals it forwards: one source per signal class
// name, registered by the library that declares the signal. A source subscribes a
// forwarder to its signal (turning the signal's arguments into script values) and
// answers how to unsubscribe. Signals of subsystems that are not in the build have no
// source; the bridge names them once and forwards the rest.
//
//   LuaSignalSources::Shared().Add("ChatContentClickSignal",
//   LuaSignalSources::FromContext<ChatContentClickSignal>());

#include "engine/inject/InjectionBinder.h"
#include "lua/ScriptValue.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Vek::Module {

// The script value of one signal argument.
inline ScriptValue ToScriptValue(int value) { return std::int32_t(value); }
inline ScriptValue ToScriptValue(std::uint32_t value) { return value; }
inline ScriptValue ToScriptValue(std::int64_t value) { return value; }
inline ScriptValue ToScriptValue(std::uint64_t value) { return value; }
inline ScriptValue ToScriptValue(bool value) { return value; }
inline ScriptValue ToScriptValue(float value) { return value; }
inline ScriptValue ToScriptValue(std::string value) { return value; }
inline ScriptValue ToScriptValue(U64List value) { return value; }
// Enumerations (a currency type) go as their number, not their name.
template <class E>
requires std::is_enum_v<E> ScriptValue ToScriptValue(E value) { return std::int32_t(value); }

class LuaSignalSources {
public:
    using Forward = std::function<void(const ScriptArgs&)>;
    using Unsubscribe = std::function<void()>;
    using Source = std::function<Unsubscribe(Engine::InjectionBinder& binder, Forward forward)>;

    static LuaSignalSources& Shared();

    void Add(std::string signalClass, Source source) { sources_[std::move(signalClass)] = std::move(source); }
    const Source* Find(std::string_view signalClass) const {
        const auto it = sources_.find(signalClass);
        return it == sources_.end() ? nullptr : &it->second;
    }

    // Each argument as its own script value, in order.
    struct EachArgument {
        template <class... A>
        ScriptArgs operator()(A... args) const {
            return ScriptArgs{ToScriptValue(std::move(args))...};
        }
    };

    // A source for a signal that is a single instance of the application context; the
    // scripts get what `convert` makes of each dispatch's arguments.
    template <class S, class Convert = EachArgument>
    static Source FromContext(Convert convert = {}) {
        return [convert](Engine::InjectionBinder& binder, Forward forward) -> Unsubscribe {
            std::shared_ptr<S> signal = binder.GetOrBindSingle<S>();
            const auto id = Listen(*signal, std::move(forward), convert);
            return [signal, id] { signal->RemoveListener(id); };
        };
    }
    // A source for a class-wide signal, which outlives every listener.
    template <class S>
    static Source FromStatic(S& signal) {
        return [&signal](Engine::InjectionBinder&, Forward forward) -> Unsubscribe {
            const auto id = Listen(signal, std::move(forward), EachArgument{});
            return [&signal, id] { signal.RemoveListener(id); };
        };
    }

private:
    template <class S, class Convert>
    static auto Listen(S& signal, Forward forward, Convert convert) {
        return signal.AddListener(
            [forward = std::move(forward), convert](auto&&... args) { forward(convert(args...)); });
    }

    std::map<std::string, Source, std::less<>> sources_;
};

} // namespace Vek::Module
