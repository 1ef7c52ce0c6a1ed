#pragma once
// Signals: typed events with zero to four arguments. Listeners run in the order
// they were added. A listener may add or remove listeners (itself included) while
// the signal dispatches: removed ones are not called any more, added ones are called
// from the next dispatch on.

#include "engine/inject/Injector.h"
#include "engine/inject/Lifetime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace Vek::Engine {

using ListenerId = int;

namespace Detail {
// A list whose elements stay where they are while more are added: the first `InPlace` in
// the list's own storage, the rest in a deque made once they do not fit. Most signals have
// a listener or two, and a deque allocates its map and a block as it is made. The in-place
// elements are made as they are added and destroyed as they go: a list made for its first
// listener makes that one alone.
template <class T, std::size_t InPlace>
class InPlaceList {
public:
    InPlaceList() = default;
    InPlaceList(const InPlaceList&) = delete;
    InPlaceList& operator=(const InPlaceList&) = delete;
    ~InPlaceList() { DestroyInPlaceFrom(0); }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return i < InPlace ? First()[i] : (*rest_)[i - InPlace]; }
    const T& operator[](std::size_t i) const { return i < InPlace ? First()[i] : (*rest_)[i - InPlace]; }
    template <class U>
    void push_back(U&& value) {
        Append() = std::forward<U>(value);
    }
    // A new element at the end, as a default-made one: filled in place, without a temporary.
    T& Append() {
        if (size_ < InPlace) {
            T* made = ::new (static_cast<void*>(First() + size_)) T{};
            ++size_;
            return *made;
        }
        return AppendToRest();
    }
    // Keeps the first `count`; what the others held goes.
    void Truncate(std::size_t count) {
        DestroyInPlaceFrom(count);
        if (rest_) rest_->resize(count > InPlace ? count - InPlace : 0);
        size_ = std::min(size_, count);
    }

private:
    [[gnu::noinline]] T& AppendToRest() {
        if (!rest_) rest_.emplace();
        ++size_;
        return rest_->emplace_back();
    }
    T* First() { return std::launder(reinterpret_cast<T*>(first_)); }
    const T* First() const { return std::launder(reinterpret_cast<const T*>(first_)); }
    void DestroyInPlaceFrom(std::size_t index) {
        for (std::size_t i = index; i < std::min(size_, InPlace); ++i) First()[i].~T();
    }

    alignas(T) std::byte first_[InPlace * sizeof(T)];
    std::optional<std::deque<T>> rest_;
    std::size_t size_ = 0;
};
} // namespace Detail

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

    // The listeners of every signal alive now, over the whole program: what a view that
    // subscribes and never unsubscribes leaves behind grows it.
    static std::size_t LiveListenerCount();

protected:
    // Each thread keeps its own count, which only it writes, with a plain load and store: a
    // locked add on every listener added and removed was a measurable share of a battle,
    // whose buffs subscribe and unsubscribe by the thousand. A listener added on one thread
    // and removed on another moves both counts; their sum stays right.
    static void CountListeners(std::ptrdiff_t change) {
        if (threadCount_ == nullptr) threadCount_ = JoinCount();
        threadCount_->store(threadCount_->load(std::memory_order_relaxed) + change,
                            std::memory_order_relaxed);
    }

private:
    // This thread's count, made on its first listener and kept for the program's life: a
    // signal of a static object may lose its listeners after every thread-local is gone.
    static std::atomic<std::ptrdiff_t>* JoinCount();

    Lifetime life_;
    static inline thread_local std::atomic<std::ptrdiff_t>* threadCount_ = nullptr;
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
    Signal(const Signal& other) : SignalBase(other), list_(CopyOf(other.list_)), nextId_(other.nextId_) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            list_ = CopyOf(other.list_);
            nextId_ = other.nextId_;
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
        if (!list_) return;
        const auto& ids = list_->ids;
        // Ids are handed out rising and entries keep their order: the ids are sorted.
        std::size_t low = 0;
        std::size_t high = ids.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (ids[middle] < id)
                low = middle + 1;
            else
                high = middle;
        }
        if (low == ids.size() || ids[low] != id) return;
        Entry& entry = list_->entries[low];
        if (entry.removed) return;
        Retire(entry);
        Collect();
    }

    void RemoveAllListeners() override {
        if (!list_) return;
        for (std::size_t i = 0; i < list_->entries.size(); ++i)
            if (Entry& entry = list_->entries[i]; !entry.removed) Retire(entry);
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
        // No listener on: nothing to call and nothing to collect after. Many signals of a
        // battle's units lost their last listener and are dispatched all the same.
        if (!list_ || list_->entries.size() == list_->removed) return;
        DispatchScope scope(*this);
        // Adding during dispatch never moves an entry, the one being called included.
        auto& entries = list_->entries;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (entry.removed) continue;
            if (entry.once) Retire(entry);
            invoke([&entry, &args...] { entry.listener(args...); });
        }
    }

    std::size_t ListenerCount() const { return list_ ? list_->entries.size() - list_->removed : 0; }

private:
    struct Entry {
        Listener listener;
        bool once = false;
        bool removed = false;
    };
    // Most signals have a few listeners, and the events of a battle's units, heard by each of
    // their buffs and shields, up to eight or so: so many the list holds in place.
    static constexpr std::size_t kInPlace = 8;
    // A removed entry stays in place, flagged, until removed ones make up half the list:
    // a removal finds its entry by id and flags it, and the list is closed up once for
    // many removals instead of once for each. The ids lie apart from the entries, at the
    // same places, so that the search for one reads a run of ids, not a list of listeners.
    struct ListenerList {
        ListenerList() = default;
        ListenerList(const ListenerList&) = delete;
        ListenerList& operator=(const ListenerList&) = delete;
        ~ListenerList() { CountListeners(-static_cast<std::ptrdiff_t>(entries.size() - removed)); }

        Detail::InPlaceList<Entry, kInPlace> entries;
        Detail::InPlaceList<ListenerId, kInPlace> ids;
        std::size_t removed = 0;
        int dispatching = 0;
        // Removed during a dispatch: their listeners are destroyed once no dispatch runs,
        // since one of them may be the listener being called.
        bool releasePending = false;
    };
    struct DispatchScope {
        explicit DispatchScope(Signal& s) : signal(s), list(*s.list_) { ++list.dispatching; }
        ~DispatchScope() {
            --list.dispatching;
            signal.Collect();
        }
        Signal& signal;
        ListenerList& list;
    };

    // Default-initialised, not value-initialised: the lists' in-place storage is left as it
    // is until an element is made there, instead of zeroed first.
    static std::unique_ptr<ListenerList> NewList() { return std::make_unique_for_overwrite<ListenerList>(); }

    static std::unique_ptr<ListenerList> CopyOf(const std::unique_ptr<ListenerList>& list) {
        if (!list) return nullptr;
        auto copy = NewList();
        for (std::size_t i = 0; i < list->entries.size(); ++i) {
            if (list->entries[i].removed) continue;
            copy->entries.push_back(list->entries[i]);
            copy->ids.push_back(list->ids[i]);
        }
        CountListeners(static_cast<std::ptrdiff_t>(copy->entries.size()));
        return copy;
    }

    ListenerId Add(Listener&& listener, bool once) {
        const ListenerId id = nextId_++;
        if (!list_) list_ = NewList();
        // Swapped into its slot: a move-assignment of a function makes and drops a temporary.
        Entry& entry = list_->entries.Append();
        entry.listener.swap(listener);
        entry.once = once;
        entry.removed = false;
        list_->ids.push_back(id);
        CountListeners(1);
        return id;
    }

    // What the listener holds goes when it is removed, as if its entry were erased then.
    void Retire(Entry& entry) {
        entry.removed = true;
        ++list_->removed;
        CountListeners(-1);
        if (list_->dispatching > 0)
            list_->releasePending = true;
        else
            entry.listener = nullptr;
    }

    // Nothing moves while a dispatch walks the list. Most calls, after every dispatch and
    // removal, find nothing to do: that is told here, inline, and only the rest pays for the
    // pass.
    void Collect() {
        if (!list_ || list_->dispatching > 0) return;
        if (!list_->releasePending && (list_->removed == 0 || list_->removed * 2 < list_->ids.size())) return;
        CollectNow();
    }

    void CollectNow() {
        ListenerList& list = *list_;
        if (list.releasePending) {
            for (std::size_t i = 0; i < list.entries.size(); ++i)
                if (Entry& entry = list.entries[i]; entry.removed) entry.listener = nullptr;
            list.releasePending = false;
        }
        if (list.removed * 2 < list.entries.size()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            if (list.entries[i].removed) continue;
            if (kept != i) {
                list.entries[kept] = std::move(list.entries[i]);
                list.ids[kept] = list.ids[i];
            }
            ++kept;
        }
        list.entries.Truncate(kept);
        list.ids.Truncate(kept);
        list.removed = 0;
    }

    // Made on the first listener: most signals of short-lived objects (a buff's, say) never
    // get one.
    std::unique_ptr<ListenerList> list_;
    ListenerId nextId_ = 1;
};

} // namespace Vek::Engine
