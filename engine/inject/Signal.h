#pragma once
// Signals: typed events with zero to four arguments. Listeners run in the order
// they were added. A listener may add or remove listeners (itself included) while
// the signal dispatches: removed ones are not called any more, added ones are called
// from the next dispatch on.

#include "engine/inject/Injector.h"
#include "engine/inject/Lifetime.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <span>

namespace Vek::Engine {

using ListenerId = int;

class SignalBase {
public:
    // Listener that receives the arguments as (type, pointer) pairs; lets the command
    // binder inject a signal's arguments into commands without knowing the signal type.
    using ErasedListener = std::function<void(std::span<const InjectArgument>)>;

    virtual ~SignalBase() = default;
    virtual ListenerId AddErasedListener(ErasedListener listener) = 0;
    virtual void RemoveListener(ListenerId id) = 0;
    virtual void RemoveAllListeners() = 0;

    // Expires when the signal is destroyed.
    std::weak_ptr<const void> Watch() const { return life_.Watch(); }

private:
    Lifetime life_;
};

// One listener of one signal, for holders that may outlive the signal (a view torn down
// after the service owning the signal): Remove() takes the listener off only while the
// signal still lives.
class Subscription {
public:
    Subscription() = default;
    Subscription(SignalBase* signal, ListenerId id)
        : signal_(signal), id_(id), alive_(signal ? signal->Watch() : std::weak_ptr<const void>()) {}

    void Remove() {
        if (signal_ && !alive_.expired()) signal_->RemoveListener(id_);
        signal_ = nullptr;
    }

private:
    SignalBase* signal_ = nullptr;
    ListenerId id_ = 0;
    std::weak_ptr<const void> alive_;
};

template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 4, "signals carry at most four arguments");

public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // A copy has the original's listeners, as a copy of its list would.
    Signal(const Signal& other)
        : SignalBase(other),
          entries_(other.entries_ ? std::make_unique<std::deque<Entry>>(*other.entries_) : nullptr),
          nextId_(other.nextId_),
          garbage_(other.garbage_) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            entries_ = other.entries_ ? std::make_unique<std::deque<Entry>>(*other.entries_) : nullptr;
            nextId_ = other.nextId_;
            garbage_ = other.garbage_;
        }
        return *this;
    }
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;
    ~Signal() override = default;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), false); }
    // Called on the next dispatch only, then removed.
    ListenerId AddOnce(Listener listener) { return Add(std::move(listener), true); }

    void RemoveListener(ListenerId id) override {
        if (!entries_) return;
        for (Entry& entry : *entries_) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                garbage_ = true;
            }
        }
        Collect();
    }

    void RemoveAllListeners() override {
        if (!entries_) return;
        for (Entry& entry : *entries_) entry.removed = true;
        garbage_ = !entries_->empty();
        Collect();
    }

    ListenerId AddErasedListener(ErasedListener listener) override {
        return AddListener([erased = std::move(listener)](Args... args) {
            const std::array<InjectArgument, sizeof...(Args)> erasedArgs{
                InjectArgument{TypeIdOf<Args>(), &args}...};
            erased(erasedArgs);
        });
    }

    void Dispatch(Args... args) {
        DispatchThrough([](const auto& call) { call(); }, args...);
    }

    // Dispatches with each listener called through `invoke(call)`, `call` being a
    // nullary function: lets an owner keep one failing listener from the others (catch
    // and log around each call) without knowing the listeners.
    template <class Invoke>
    void DispatchThrough(Invoke&& invoke, Args... args) {
        if (!entries_) return;
        DispatchScope scope(*this);
        // Entries live in a deque: adding during dispatch never moves the one being called.
        std::deque<Entry>& entries = *entries_;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (entry.removed) continue;
            if (entry.once) {
                entry.removed = true;
                garbage_ = true;
            }
            invoke([&entry, &args...] { entry.listener(args...); });
        }
    }

    std::size_t ListenerCount() const {
        std::size_t live = 0;
        if (entries_)
            for (const Entry& entry : *entries_) live += entry.removed ? 0 : 1;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool once;
        bool removed;
    };
    struct DispatchScope {
        explicit DispatchScope(Signal& s) : signal(s) { ++signal.dispatching_; }
        ~DispatchScope() {
            --signal.dispatching_;
            signal.Collect();
        }
        Signal& signal;
    };

    ListenerId Add(Listener listener, bool once) {
        const ListenerId id = nextId_++;
        if (!entries_) entries_ = std::make_unique<std::deque<Entry>>();
        entries_->push_back(Entry{id, std::move(listener), once, false});
        return id;
    }

    // Removed entries are dropped only when no dispatch is walking the list.
    void Collect() {
        if (dispatching_ > 0 || !garbage_ || !entries_) return;
        std::erase_if(*entries_, [](const Entry& entry) { return entry.removed; });
        garbage_ = false;
    }

    // Made on the first listener: most signals of short-lived objects (a buff's, say) never
    // get one, and an empty deque already allocates.
    std::unique_ptr<std::deque<Entry>> entries_;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
    bool garbage_ = false;
};

} // namespace Vek::Engine
