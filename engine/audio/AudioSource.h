#pragma once
// Audio sources and the sink they play into. The system advances every playing source
// by the frame time; the null sink of headless runs records each start and stop, the
// sound device (SoundDevice.h) of a windowed run plays them.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {

class AudioSource;

struct PlayEvent {
    enum class Kind { Play, PlayOneShot, Stop };
    Kind kind;
    std::string source;
    std::string clip;
    float volume;
    float time; // position at which it started
    // What a sink that sounds needs besides: the clip's samples, the source's pitch and
    // whether it loops (one-shots never do).
    std::shared_ptr<const AudioClip> sound = nullptr;
    float pitch = 1.0f;
    bool loop = false;
};

class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    virtual void OnEvent(const PlayEvent& event) = 0;
};

// Plays nothing; remembers what would have played.
class NullAudioSink final : public IAudioSink {
public:
    void OnEvent(const PlayEvent& event) override { events.push_back(event); }
    std::vector<PlayEvent> events;
};

class AudioSource {
public:
    AudioSource(std::string name, IAudioSink* sink) : name_(std::move(name)), sink_(sink) {}

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    int priority = 128;
    bool loop = false;
    // Plays on unheard: what it starts reaches the sink at volume 0.
    bool mute = false;

    // Position in seconds within the clip.
    float time() const { return time_; }
    void set_time(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
    bool isPlaying() const { return playing_; }

    void Play();
    void Stop();
    // Plays a clip once over whatever plays, at `volumeScale` of the source volume.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
    void Advance(float seconds);

private:
    float Heard(float level) const { return mute ? 0.0f : level; }

    std::string name_;
    IAudioSink* sink_;
    float time_ = 0;
    bool playing_ = false;
};

class AudioSystem {
public:
    explicit AudioSystem(IAudioSink& sink) : sink_(sink) {}
    AudioSource& CreateSource(const std::string& name);
    void Update(float deltaSeconds);
    IAudioSink& sink() { return sink_; }

private:
    IAudioSink& sink_;
    std::vector<std::unique_ptr<AudioSource>> sources_;
};

} // namespace Vek::Engine
