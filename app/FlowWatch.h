#pragma once
// Follows the game flow's switches as they happen (several may happen in one frame)
// and keeps the states in the order they were entered. Each entry is also printed
// on standard output, one line per state, so a run shows the road it took.

#include <cstdio>
#include <string>
#include <vector>

namespace Vek::App {

class FlowWatch {
public:
    // `out` receives one line per state entered; null prints nothing.
    explicit FlowWatch(std::FILE* out = stdout);
    ~FlowWatch();
    FlowWatch(const FlowWatch&) = delete;
    FlowWatch& operator=(const FlowWatch&) = delete;

    // Ids of the states entered so far, oldest first.
    const std::vector<int>& Entered() const { return entered_; }
    // The current state's id, -1 before the first switch.
    int Current() const { return entered_.empty() ? -1 : entered_.back(); }
    // "17 GamePlayState", or "none" before the first switch.
    std::string Describe(int id) const;

    // The flow's log line of a switch; public so that tests can feed it.
    void OnLogLine(std::string_view message);

private:
    std::FILE* out_;
    int listener_ = -1;
    std::vector<int> entered_;
};

} // namespace Vek::App
