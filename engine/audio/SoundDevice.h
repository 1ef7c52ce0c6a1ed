#pragma once
// The machine's sound output (SDL audio): a sink that mixes what the sources play, each
// clip at the volume its source had when it started, resampled to the device's rate. A
// source's Play replaces what it played before and Stop ends it; one-shots play out over
// it. Mixing runs on SDL's audio thread; the events come from the main thread.

#include "engine/audio/AudioSource.h"

#include <memory>
#include <string>

namespace Vek::Engine {

class SoundDevice final : public IAudioSink {
public:
    // Null, with the reason in `error`, when the machine has no sound output.
    static std::unique_ptr<SoundDevice> Open(std::string& error);
    ~SoundDevice() override;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    void OnEvent(const PlayEvent& event) override;

    // The device's samples a second and how many sounds play now.
    int frequency() const;
    int voices() const;

private:
    struct State;
    explicit SoundDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace Vek::Engine
