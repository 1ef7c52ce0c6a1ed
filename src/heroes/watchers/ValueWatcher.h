#pragma once
// A condition on one number that a reader gives, compared again whenever one of the
// followed signals fires. Clearing (or destroying) it leaves every signal.

#include "engine/inject/Signal.h"
#include "player/watchers/ConditionWatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vek::Module::Hero {

class ValueWatcher : public Watcher::ConditionWatcher {
public:
    ValueWatcher(int threshold, std::string expression, Watcher::WatcherAction action,
                 std::function<int()> read)
        : ConditionWatcher(threshold, std::move(expression), std::move(action)), read_(std::move(read)) {}
    ~ValueWatcher() override { clear(); }

    // `keep` holds the signal's owner alive while this follows it; `when` filters the
    // dispatches that compare again.
    template <class... Args>
    void Follow(Engine::Signal<Args...>& signal, std::shared_ptr<const void> keep = nullptr,
                std::type_identity_t<std::function<bool(Args...)>> when = nullptr) {
        const Engine::ListenerId id = signal.AddListener([this, when](Args... args) {
            if (!when || when(args...)) onCompare();
        });
        unfollow_.push_back([&signal, id, keep] { signal.RemoveListener(id); });
    }

    void onCompare() override {
        if (read_) _condition.compare(read_());
    }
    void clear() override {
        for (const auto& unfollow : unfollow_) unfollow();
        unfollow_.clear();
        read_ = nullptr;
        _action = nullptr;
    }

private:
    std::function<int()> read_;
    std::vector<std::function<void()>> unfollow_;
};

// A signal the client has not plugged leaves the watcher comparing once.
template <class Sig>
void FollowIf(ValueWatcher& watcher, const std::shared_ptr<Sig>& signal) {
    if (signal) watcher.Follow(*signal, signal);
}

} // namespace Vek::Module::Hero
