#pragma once
// The voice entry every chat line carries: the voice message's id and length, its
// bytes once fetched, its decoded samples once played, and its playback state, which
// the line cells follow.

#include "data/AudioClipManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::Chat {

enum class ChatAudioVOState : int {
    Idle = 0,
    Loading = 1,
    Cancel = 2,
    Loaded = 3,
    WaitPlay = 4,
    Playing = 5
};

class ChatAudioVO final : public Core::IVoiceMessage {
public:
    // Decoded samples are amplified by the recorder's booster and held to this range.
    static constexpr float kSampleLimit = 255.0f;

    ChatAudioVO(std::uint32_t id, std::int32_t len) : id(id), len(len) {}

    const std::uint32_t id; // 0: the line has no voice
    const std::int32_t len; // whole seconds, as sent
    bool isRead = false;
    std::optional<std::vector<std::uint8_t>> data;
    std::vector<std::function<void(ChatAudioVOState)>> StateChange;

    ChatAudioVOState state() const { return _state; }
    // A different state is stored and then told to the listeners.
    void state(ChatAudioVOState value);
    // Decoded on first use and kept.
    const std::vector<float>& AudioClip();
    std::vector<float> DecodedSamples() const override;
    // Back to Idle without a word to the listeners, who are dropped with bytes and samples.
    void Clean();

private:
    ChatAudioVOState _state = ChatAudioVOState::Idle;
    mutable std::optional<std::vector<float>> _audioData;
};

} // namespace Vek::Module::Chat
