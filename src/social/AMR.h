#pragma once
// The voice codec as chat uses it: float samples at 8000 Hz in, AMR frames out, and
// back. Buffers are planned at 32 bytes per 160 samples and grown when the codec
// gives more.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vek::Module::Chat {

class AMR {
public:
    static constexpr const char* AMR_DLL = "codec";
    static constexpr int bytesLen = 32;
    static constexpr int shortLen = 160;
    // The longest voice message a client records, and so the longest it decodes.
    static constexpr float kMaxSeconds = 15.0f;
    // The bytes of that message: its frames at 32 bytes each.
    static constexpr std::size_t kMaxBytes = std::size_t(kMaxSeconds) * 8000 / shortLen * bytesLen;

    // Mode 0; the sound manager calls it once at its start.
    static void Init();
    static std::vector<std::uint8_t> EnAudio(const std::vector<float>& samples);
    // `seconds` sizes the sample buffer (8000 per second); it comes from the sender, so
    // it is held to 0 to 15 seconds, and the buffer is all zeros past the decoded frames.
    // Only the first kMaxBytes bytes are decoded (the rest is logged as dropped): the
    // codec gives up to 160 samples for each byte, so a sender's oversized message would
    // otherwise take memory without bound.
    static std::vector<float> DeAudio(const std::vector<std::uint8_t>& bytes, float seconds);
};

} // namespace Vek::Module::Chat
