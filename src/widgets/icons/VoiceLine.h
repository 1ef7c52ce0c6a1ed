#pragma once
// A hero's voice line as the hero screens play it: one audio source of its own, made on
// first use, where each new line stops the one before and plays once at the interface
// volume. The clip loads asynchronously; it plays only while its owner still exists.

#include <string>

namespace Vek::Engine {
class AudioSource;
class AudioSystem;
class Component;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class VoiceLine {
public:
    explicit VoiceLine(std::string sourceName) : sourceName_(std::move(sourceName)) {}

    // Nothing without a system, for an empty name, or at an inaudible interface volume; an
    // answer that is no audio clip plays nothing.
    void Play(const std::string& clipName, Engine::AudioSystem* system, Engine::Component& owner);

private:
    std::string sourceName_;
    Engine::AudioSource* source_ = nullptr;
};

} // namespace Vek::Module::CommonUI
