#pragma once
// The listeners a guide object put on signals, removed together when it goes. A signal the
// context owns is held weakly: at shutdown the context may drop it before the guide.

#include "engine/inject/Signal.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vek::Module::NewbieGuide {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // A signal that outlives the subscriber (a class-wide one).
    template <class... Args, class F>
    void Follow(Engine::Signal<Args...>& signal, F handler) {
        const Engine::ListenerId id = signal.AddListener(std::move(handler));
        undo_.push_back([&signal, id] { signal.RemoveListener(id); });
    }
    template <class S, class F>
    void Follow(const std::shared_ptr<S>& signal, F handler) {
        if (!signal) return;
        const Engine::ListenerId id = signal->AddListener(std::move(handler));
        undo_.push_back([weak = std::weak_ptr<S>(signal), id] {
            if (const auto held = weak.lock()) held->RemoveListener(id);
        });
    }
    // Any other removal, run with the others.
    void Add(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
    void Clear() {
        for (const auto& undo : undo_) undo();
        undo_.clear();
    }

private:
    std::vector<std::function<void()>> undo_;
};

} // namespace Vek::Module::NewbieGuide
