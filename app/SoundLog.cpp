/*
 * Writes one text line per audio event to a file and then passes the event to an optional next
 * sink. Open creates the file before the object, so a SoundLog owns an open file until its
 * destructor closes it.
 */
#include "SoundLog.h"

#include "engine/time/Time.h"

#include <cerrno>
#include <cstring>

namespace Vek::App {
namespace {

const char* KindName(Engine::PlayEvent::Kind kind) {
    switch (kind) {
        case Engine::PlayEvent::Kind::Play:
            return "Play";
        case Engine::PlayEvent::Kind::PlayOneShot:
            return "PlayOneShot";
        case Engine::PlayEvent::Kind::Stop:
            return "Stop";
    }
    return "?";
}

} // namespace

// Mode "w" empties an existing file. On failure the result is null and error holds the reason; on
// success error is left untouched.
std::unique_ptr<SoundLog> SoundLog::Open(const std::string& path, std::function<int()> flowState,
                                         Engine::IAudioSink* next, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the sound log " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SoundLog>(new SoundLog(file, std::move(flowState), next));
}

SoundLog::SoundLog(std::FILE* file, std::function<int()> flowState, Engine::IAudioSink* next)
    : file_(file), flowState_(std::move(flowState)), next_(next) {}

SoundLog::~SoundLog() { std::fclose(file_); }

// A Play of clip "hit" from source "Sfx" at 12.5 seconds, state 3 and volume 0.8 gives "12.50 3
// Play Sfx hit 0.800". An empty clip becomes "-", which keeps its column filled.
std::string SoundLog::Line(double gameSeconds, int flowState, const Engine::PlayEvent& event) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%.2f %d ", gameSeconds, flowState);
    char volume[32];
    std::snprintf(volume, sizeof volume, " %.3f", event.volume);
    return numbers + std::string(KindName(event.kind)) + " " + event.source + " " +
           (event.clip.empty() ? std::string("-") : event.clip) + volume;
}

void SoundLog::OnEvent(const Engine::PlayEvent& event) {
    // State -1 marks a log opened without a flow state function.
    const std::string line = Line(Engine::Time::GameTime(), flowState_ ? flowState_() : -1, event);
    std::fprintf(file_, "%s\n", line.c_str());
    // Written at once: a run that ends badly still leaves what it played.
    std::fflush(file_);
    if (next_) next_->OnEvent(event);
}

} // namespace Vek::App
