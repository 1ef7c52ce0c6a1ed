#pragma once
// What a headless run did, in wall time from the start of the process: the flow states
// entered, each web request sent and answered, each game request written, and the
// pacer's waits with what they waited on. Frames in a row that waited on the same
// thing make one entry, so the road to play reads in a few dozen lines and every
// stretch of waiting names who asked for it.
//
// Notes may come from the socket threads (a write's log line), so the list is locked.

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::App {

class RunTimeline {
public:
    using Clock = std::chrono::steady_clock;

    // Follows the engine log for the game requests written, from now on.
    explicit RunTimeline(Clock::time_point start);
    ~RunTimeline();
    RunTimeline(const RunTimeline&) = delete;
    RunTimeline& operator=(const RunTimeline&) = delete;

    void Note(std::string what);
    // The pacer slept `seconds` before a frame, waiting on `on`.
    void Waited(double seconds, const std::string& on);

    // "+0.123 s  what", oldest first.
    std::vector<std::string> Lines() const;

private:
    struct Entry {
        double at; // seconds since the start
        std::string what;
        // A wait's real seconds and frames; 0 frames for a plain note.
        double waited = 0;
        int frames = 0;
    };
    double Now() const;

    Clock::time_point start_;
    int listener_ = -1;
    mutable std::mutex lock_;
    std::vector<Entry> entries_;
};

} // namespace Vek::App
