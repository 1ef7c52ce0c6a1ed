#pragma once
// The handlers of one message class (or one script key), in registration order.
// A handler is identified by the key it was registered with, so registering the
// same key twice keeps one handler.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Core {

using HandlerKey = const void*;

template <class Arg>
class ProtoHandler {
public:
    using Fn = std::function<void(const Arg&)>;

    void Add(HandlerKey key, Fn fn) {
        Remove(key);
        OnReceive.emplace_back(key, std::move(fn));
    }
    void Remove(HandlerKey key) {
        std::erase_if(OnReceive, [key](const auto& entry) { return entry.first == key; });
    }
    void ClearAll() { OnReceive.clear(); }
    bool Empty() const { return OnReceive.empty(); }

    // Calls every handler; a failing handler is reported through onFailure and the
    // others still run, so one broken feature does not silence the rest.
    template <class OnFailure>
    void Execute(const Arg& arg, OnFailure&& onFailure) const {
        const auto snapshot = OnReceive; // a handler may (un)register others
        for (const auto& entry : snapshot) {
            try {
                entry.second(arg);
            } catch (...) {
                onFailure(std::current_exception());
            }
        }
    }

private:
    std::vector<std::pair<HandlerKey, Fn>> OnReceive;
};

} // namespace Vek::Core
