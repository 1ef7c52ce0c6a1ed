#include "engine/inject/Signal.h"

#include <mutex>
#include <vector>

namespace Vek::Engine {

namespace {

// Every thread's count, never freed: a thread may end, and a static signal be destroyed,
// after the counts would otherwise have gone.
struct ThreadCounts {
    std::mutex lock;
    std::vector<std::atomic<std::ptrdiff_t>*> counts;
};

ThreadCounts& AllThreadCounts() {
    static auto* all = new ThreadCounts;
    return *all;
}

} // namespace

std::atomic<std::ptrdiff_t>* SignalBase::JoinCount() {
    ThreadCounts& all = AllThreadCounts();
    const std::lock_guard hold(all.lock);
    all.counts.push_back(new std::atomic<std::ptrdiff_t>(0));
    return all.counts.back();
}

std::size_t SignalBase::LiveListenerCount() {
    ThreadCounts& all = AllThreadCounts();
    const std::lock_guard hold(all.lock);
    std::ptrdiff_t live = 0;
    for (const std::atomic<std::ptrdiff_t>* count : all.counts)
        live += count->load(std::memory_order_relaxed);
    return live > 0 ? static_cast<std::size_t>(live) : 0;
}

} // namespace Vek::Engine
