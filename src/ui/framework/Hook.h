#pragma once
// Multicast callbacks: hook lists of windows, sub-views and modules (no arguments)
// and the window and module signals (a menu or module id). Handlers added or removed
// while the list runs take effect on the next run.

#include <functional>
#include <utility>
#include <vector>

namespace Vek::Module::UI {

template <typename... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    // Runs at the next run only, then leaves the list.
    int AddOnce(Handler handler) {
        const int id = lastId_ + 1;
        return Add([this, id, once = std::move(handler)](Args... args) {
            Remove(id);
            once(args...);
        });
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

using Hook = Multicast<>;
using IdSignal = Multicast<int>;

} // namespace Vek::Module::UI
