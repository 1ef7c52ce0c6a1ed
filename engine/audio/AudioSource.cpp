/*
 * Keeps each source's playing flag and position, and tells the sink about starts and explicit
 * stops. Play continues from the current position, which AudioSystem moves on once per Update. A
 * clip that runs out ends without a Stop event.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

namespace Vek::Engine {

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    if (sink_)
        sink_->OnEvent({PlayEvent::Kind::Play, name_, clip->Name(), Heard(volume), time_, clip, pitch, loop});
}

void AudioSource::Stop() {
    if (playing_ && sink_)
        sink_->OnEvent({PlayEvent::Kind::Stop, name_, clip ? clip->Name() : std::string(), volume, time_});
    playing_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (shot && sink_)
        sink_->OnEvent(
            {PlayEvent::Kind::PlayOneShot, name_, shot->Name(), Heard(volume * volumeScale), 0, shot, pitch});
}

void AudioSource::Advance(float seconds) {
    if (!playing_ || !clip) return;
    time_ += seconds * pitch;
    float length = clip->length();
    if (time_ < length) return;
    // A loop keeps its overshoot: 5.5 s into a 2 s clip becomes 1.5 s. An empty clip takes the
    // other branch, since fmod by zero gives NaN.
    if (loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

AudioSource& AudioSystem::CreateSource(const std::string& name) {
    sources_.push_back(std::make_unique<AudioSource>(name, &sink_));
    return *sources_.back();
}

void AudioSystem::Update(float deltaSeconds) {
    for (auto& source : sources_) source->Advance(deltaSeconds);
}

} // namespace Vek::Engine
