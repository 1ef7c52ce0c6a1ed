// A received voice message: the first byte is the length in seconds the chat line gives
// it (signed, so lengths out of range come too), the rest its voice bytes as the chat
// server sends them, decoded into the samples the sound manager plays. The samples
// cover at least the given length (held to 0 to 15 seconds), stay within the playback
// range, and the same bytes decode to the same samples a second time.

#include "FuzzKit.h"
#include "social/ChatAudioVO.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vek::Module::Chat::ChatAudioVO;
    Vek::Fuzz::QuietLogs();
    if (size < 1) return 0;
    const std::int32_t seconds = static_cast<std::int8_t>(data[0]);
    const std::vector<std::uint8_t> bytes(data + 1, data + size);

    ChatAudioVO voice(1, seconds);
    voice.data = bytes;
    const std::vector<float>& samples = voice.AudioClip();
    const auto held = static_cast<std::size_t>(std::clamp<std::int32_t>(seconds, 0, 15));
    if (samples.size() < held * 8000) std::abort();
    for (float sample : samples)
        if (!(std::fabs(sample) <= ChatAudioVO::kSampleLimit)) std::abort();

    ChatAudioVO again(2, seconds);
    again.data = bytes;
    if (again.AudioClip() != samples) std::abort();
    return 0;
}
