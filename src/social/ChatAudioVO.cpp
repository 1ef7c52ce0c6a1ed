/*
 * Keeps a voice message's playback state and decodes its bytes when the samples are first asked
 * for. Later calls return the kept samples until Clean drops them.
 */
#include "social/ChatAudioVO.h"

#include "social/AMR.h"
#include "social/VEKMicrophone.h"

#include <algorithm>

namespace Vek::Module::Chat {

void ChatAudioVO::state(ChatAudioVOState value) {
    if (value == _state) return;
    _state = value;
    // Called through a copy, so a listener may add or clear listeners while it runs. The state is
    // already stored, so a listener that reads it sees the new one.
    const auto listeners = StateChange;
    for (const auto& listener : listeners)
        if (listener) listener(value);
}

const std::vector<float>& ChatAudioVO::AudioClip() {
    if (!_audioData) {
        std::vector<float> samples =
            AMR::DeAudio(data.value_or(std::vector<std::uint8_t>{}), static_cast<float>(len));
        for (float& sample : samples)
            sample = std::clamp(sample * float(VEKMicrophone::booster), -kSampleLimit, kSampleLimit);
        _audioData = std::move(samples);
    }
    return *_audioData;
}

std::vector<float> ChatAudioVO::DecodedSamples() const { return const_cast<ChatAudioVO*>(this)->AudioClip(); }

void ChatAudioVO::Clean() {
    _state = ChatAudioVOState::Idle;
    StateChange.clear();
    data.reset();
    _audioData.reset();
}

} // namespace Vek::Module::Chat
