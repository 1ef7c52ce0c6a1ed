#pragma once
// The handler entries of the packet manager's tables: the handlers of one message
// class, or of one script key, in registration order. A handler is identified by
// the key it was registered with, so registering the same key twice keeps one
// handler.

#include "net/Decode.h"

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vek::Core {

using HandlerKey = const void*;

// "S --> C : " with the class's full name and the time since start-up (info).
void LogProtoDispatch(std::string_view fullName);
// A handler of `what` that raised an error.
void LogProtoHandlerFailure(std::string_view what, const std::exception_ptr& error);

// One entry of a handler table, whatever the class it serves.
class IProtoHandler {
public:
    virtual ~IProtoHandler() = default;
    // Runs the handlers with the object's message (or raw body) when it is of the
    // entry's class; nothing otherwise.
    virtual void Execute(const NetObject& object) const = 0;
    virtual void Remove(HandlerKey key) = 0;
};

// T is a message class, or LuaProtoData for the raw bodies of a script key.
template <class T>
class ProtoHandler : public IProtoHandler {
public:
    using Fn = std::function<void(const T&)>;

    void Add(HandlerKey key, Fn fn) {
        Remove(key);
        OnReceive.emplace_back(key, std::move(fn));
    }
    void Remove(HandlerKey key) override {
        std::erase_if(OnReceive, [key](const auto& entry) { return entry.first == key; });
    }
    void ClearAll() { OnReceive.clear(); }
    bool Empty() const { return OnReceive.empty(); }

    // A failing handler is logged and ends this message's handlers: the ones after it
    // do not see it. Dispatch and the completion of requests go on, so the next message
    // reaches every handler again.
    void Execute(const NetObject& object) const override {
        const T* arg = nullptr;
        std::string_view what;
        if constexpr (std::is_same_v<T, LuaProtoData>) {
            arg = object.raw.get();
            if (arg) what = arg->name;
        } else {
            arg = dynamic_cast<const T*>(object.message.get());
            what = T::kDescriptor.fullName;
        }
        if (!arg || OnReceive.empty()) return;
        if constexpr (!std::is_same_v<T, LuaProtoData>) LogProtoDispatch(what);
        const auto snapshot = OnReceive; // a handler may (un)register others
        try {
            for (const auto& entry : snapshot) entry.second(*arg);
        } catch (...) {
            LogProtoHandlerFailure(what, std::current_exception());
        }
    }

private:
    std::vector<std::pair<HandlerKey, Fn>> OnReceive;
};

} // namespace Vek::Core
