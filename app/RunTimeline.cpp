/*
 * Keeps one list of timed entries behind a mutex: notes come from callers and from an engine log
 * listener that lives as long as the object, waits are reported once they are over, and the list
 * is turned into text on request.
 */
#include "RunTimeline.h"

#include "engine/log/EngineLog.h"

#include <cstdio>

namespace Vek::App {
namespace {

// The request queues log each frame they hand to a connection as
// "C===>S : Sending 0x<opcode> to <connection>".
constexpr std::string_view kRequestMark = "C===>S : Sending ";

} // namespace

RunTimeline::RunTimeline(Clock::time_point start) : start_(start) {
    listener_ = Engine::EngineLog::AddListener(
        [this](Engine::LogType, std::string_view message, std::string_view, bool) {
            if (message.starts_with(kRequestMark))
                Note("game request " + std::string(message.substr(kRequestMark.size())));
        });
}

RunTimeline::~RunTimeline() { Engine::EngineLog::RemoveListener(listener_); }

double RunTimeline::Now() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

void RunTimeline::Note(std::string what) {
    const double at = Now();
    std::lock_guard lock(lock_);
    entries_.push_back({at, std::move(what)});
}

void RunTimeline::Waited(double seconds, const std::string& on) {
    // The sleep is already over here, so its start is the present time less its length.
    const double at = Now() - seconds;
    std::lock_guard lock(lock_);
    // Only the newest entry can grow, so a note in between starts a new wait. Two waits of 0.016 s
    // on one name give 0.032 s over 2 frames.
    if (!entries_.empty() && entries_.back().frames > 0 && entries_.back().what == on) {
        entries_.back().waited += seconds;
        ++entries_.back().frames;
        return;
    }
    entries_.push_back({at, on, seconds, 1});
}

std::vector<std::string> RunTimeline::Lines() const {
    std::lock_guard lock(lock_);
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        char head[96];
        if (entry.frames > 0)
            std::snprintf(head, sizeof head, "+%.3f s  paced %.3f s over %d frames, waiting on ", entry.at,
                          entry.waited, entry.frames);
        else
            std::snprintf(head, sizeof head, "+%.3f s  ", entry.at);
        // The text is joined outside the fixed buffer, so a long one is not cut.
        lines.push_back(head + entry.what);
    }
    return lines;
}

} // namespace Vek::App
