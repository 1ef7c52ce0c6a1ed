#include "SimulatedMicrophone.h"

#include "engine/audio/Microphone.h"

#include <cmath>
#include <vector>

namespace Vek::App {

void SimulatedMicrophone::Speak() {
    if (!Engine::Microphone::IsRecording("")) {
        spoken_ = 0;
        return;
    }
    const auto count = static_cast<int>(std::lround(frequency_ * frameSeconds_));
    std::vector<float> samples(static_cast<std::size_t>(count));
    // A 440 Hz tone at under half volume: loud enough to be voice, never clipped.
    for (float& sample : samples)
        sample = 0.4f * static_cast<float>(
                            std::sin(2.0 * 3.14159265358979 * 440.0 * double(spoken_++) / frequency_));
    Engine::Microphone::Feed(samples);
}

} // namespace Vek::App
