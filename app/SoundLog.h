#pragma once
// What a run plays, written down: a sink that writes one line per sound started or stopped
// and hands the event on to the sink that plays it (the machine's sound output, or none
// when the run is silent). Each line reads
//
//   <game seconds> <flow state> <Play|PlayOneShot|Stop> <source> <clip> <volume>
//
// e.g. "3.52 5 Play music back_music 0.450"; the clip is "-" when a source stopped empty.

#include "engine/audio/AudioSource.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace Vek::App {

class SoundLog final : public Engine::IAudioSink {
public:
    // Null, with the reason in `error`, when `path` cannot be written. `flowState` answers
    // the state the flow is in; `next` (not owned, may be null) plays what is logged.
    static std::unique_ptr<SoundLog> Open(const std::string& path, std::function<int()> flowState,
                                          Engine::IAudioSink* next, std::string& error);
    ~SoundLog() override;
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    void OnEvent(const Engine::PlayEvent& event) override;

    // The line of one event, as OnEvent writes it (without the line end).
    static std::string Line(double gameSeconds, int flowState, const Engine::PlayEvent& event);

private:
    SoundLog(std::FILE* file, std::function<int()> flowState, Engine::IAudioSink* next);
    std::FILE* file_;
    std::function<int()> flowState_;
    Engine::IAudioSink* next_;
};

} // namespace Vek::App
