#pragma once
// What the client holds at play, after each walk through the windows, and once the walks
// are over, after each thing the rules keep is let go, one row at a time: the rows that
// bench/memory/walk-memory.sh and scripts/soak.sh compare walk by walk.
//
// The last rows are steps a few frames apart: destroyed objects go at the end of a frame
// and what their assets held is unloaded in the next, so each row waits for what its step
// freed. Every row hands freed pages back first, or the resident figure would still count
// what the allocator keeps free for later, which differs from walk to walk.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Scene;
}

namespace Vek::App {

class WalkMemory {
public:
    explicit WalkMemory(const Engine::Scene& scene);

    // At play (round 0) and after each walk: prints the round's row.
    void PrintRound(int round);
    // After the last walk: destroys the windows the destroy rules keep hidden and starts the
    // steps that print the rows without them, without the log console's events and without
    // the caches play fills too, then quits. Notes the hooks still unplugged before that.
    void BeginClosing();
    // Runs the closing steps that are due; called once per frame.
    void Step();

    // The hooks unplugged as the walks ended, once they have: destroying the kept windows
    // after them unplugs what their views had plugged into models that stay.
    const std::optional<std::vector<std::string>>& UnpluggedAtWalksEnd() const { return unplugged_; }

private:
    struct ClosingStep {
        int framesBefore; // frames to wait after the step before it
        std::function<void()> run;
    };
    std::string Held() const;
    void PrintRow(const std::string& row, const std::string& tail);

    const Engine::Scene& scene_;
    // The window templates built by play itself: part of the memory at play, they stay.
    std::vector<std::string> templatesAtPlay_;
    int templatesDestroyed_ = 0;
    std::optional<std::vector<std::string>> unplugged_;
    std::vector<ClosingStep> closing_;
    std::size_t nextStep_ = 0;
    int framesLeft_ = -1; // before the next closing step; -1 while none is due
};

} // namespace Vek::App
