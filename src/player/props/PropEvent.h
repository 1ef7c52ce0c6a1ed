#pragma once
// The change events of the attribute containers. A subscriber is known by its own
// address, so it can leave without having kept a token, and must leave before it
// is destroyed (sets and trees do so in their destructors). Handlers added or
// removed while the event runs take effect from its next run; a handler removed
// during the run is not called any more.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Vek::Module::Props {

// Handler is the event's handler type (ChangeHandler, GetPropHandler).
template <class Arg, class Handler = std::function<void(Arg&)>>
class PropEvent {
public:
    // One handler per subscriber: a second Add of the same subscriber replaces it.
    void Add(const void* subscriber, Handler handler) {
        for (Entry& entry : entries_) {
            if (entry.subscriber == subscriber && !entry.removed) {
                entry.handler = std::move(handler);
                return;
            }
        }
        entries_.push_back({subscriber, std::move(handler), false});
    }

    void Remove(const void* subscriber) {
        for (Entry& entry : entries_)
            if (entry.subscriber == subscriber) entry.removed = true;
        if (running_ == 0) Collect();
    }

    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    }

    void Invoke(Arg& arg) {
        ++running_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: the handler may replace or remove itself while it runs.
            if (entries_[i].removed) continue;
            Handler handler = entries_[i].handler;
            handler(arg);
        }
        if (--running_ == 0) Collect();
    }

private:
    struct Entry {
        const void* subscriber;
        Handler handler;
        bool removed;
    };
    void Collect() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    int running_ = 0;
};

} // namespace Vek::Module::Props
