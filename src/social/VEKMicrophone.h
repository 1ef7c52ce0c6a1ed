#pragma once
// Records voice messages from the default microphone: at most 15 seconds at 8000 Hz,
// ended by Stop or automatically. Music and sounds pause while it records, so nothing
// plays into the recording. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include "core/Hook.h"

namespace Vek::Engine {
class AudioClip;
}
namespace Vek::Core {
class AudioClipManager;
}

namespace Vek::Module::Chat {

class AudioData;

class VEKMicrophone {
public:
    static constexpr float MaxLengthSec = 15.0f;
    static constexpr std::int32_t frequency = 8000;
    static constexpr std::int32_t rescaleFactor = 32767;
    static constexpr std::int32_t booster = 5;

    // The scene root's sound manager; recording works without one.
    static Core::Hook<Core::AudioClipManager*> soundManager;
    // Told of each finished recording.
    static std::function<void(const std::shared_ptr<AudioData>&)> stateChange;

    // The id of the recording that starts, -1 when it cannot start.
    static std::int32_t Record();
    // The recording; after an automatic end, the one that ended.
    static std::shared_ptr<AudioData> Stop();
    static bool isRecording() { return _isRecording; }

private:
    static std::shared_ptr<AudioData> end();
    // The recording that ended at its limit, until Stop hands it out.
    static std::shared_ptr<AudioData> _ended;

    static std::shared_ptr<Engine::AudioClip> _micriphoneAudioClip;
    static bool _isRecording;
    static int _timeOut;
    static double _startTime;
    static std::int32_t _id;
};

} // namespace Vek::Module::Chat
