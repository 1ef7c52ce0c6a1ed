/*
 * Converts voice between float samples and AMR bytes through the engine codec. Both directions
 * hand the codec one whole block, then fetch its output piece by piece until it answers -1,
 * copying each piece into a buffer sized beforehand. The codec holds the result between those
 * calls, so a block must be fetched to its end before the next one is given.
 */
#include "social/AMR.h"

#include "core/Debugger.h"
#include "engine/codec/Amr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vek::Module::Chat {
namespace {

constexpr float kScale = 32767.0f;

// Truncated toward zero like the recorder's 16-bit values; louder samples are held at
// the ends of the range instead of wrapping.
std::int16_t ToShort(float sample) {
    const float scaled = std::clamp(sample * kScale, -32768.0f, 32767.0f);
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it becomes
    // silence.
    return std::isnan(scaled) ? std::int16_t{0} : static_cast<std::int16_t>(scaled);
}

template <class T>
void Append(std::vector<T>& buffer, std::size_t& used, const T* piece, int count) {
    const std::size_t end = used + static_cast<std::size_t>(count);
    // A piece that fills the buffer exactly also grows it: 160 samples into 160 places leave 161.
    if (end >= buffer.size()) {
        buffer.resize(end + 1);
        Core::Debugger::Log("Resize new size = " + std::to_string(buffer.size()));
    }
    std::copy(piece, piece + count, buffer.begin() + static_cast<std::ptrdiff_t>(used));
    used = end;
}

} // namespace

void AMR::Init() { Engine::Codec::amr_init(0); }

std::vector<std::uint8_t> AMR::EnAudio(const std::vector<float>& samples) {
    std::vector<std::int16_t> shorts(samples.size());
    std::transform(samples.begin(), samples.end(), shorts.begin(), ToShort);
    Engine::Codec::amr_enc(shorts.data(), static_cast<int>(shorts.size()));
    // Rounded up to whole frames: 161 samples plan for 2 frames, 64 bytes. The resize after the
    // loop cuts this to what the codec gave.
    std::vector<std::uint8_t> out((shorts.size() + shortLen - 1) / shortLen * bytesLen);
    std::size_t used = 0;
    const std::uint8_t* piece = nullptr;
    for (int n; (n = Engine::Codec::next_enc(&piece)) != -1;) Append(out, used, piece, n);
    out.resize(used);
    return out;
}

std::vector<float> AMR::DeAudio(const std::vector<std::uint8_t>& bytes, float seconds) {
    const float held = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, kMaxSeconds);
    std::vector<std::int16_t> shorts(static_cast<std::size_t>(std::ceil(8000.0f * held)));
    std::size_t count = bytes.size();
    if (count > kMaxBytes) {
        Core::Debugger::LogWarning("voice message of " + std::to_string(count) +
                                   " bytes is longer than the longest recording; only its first " +
                                   std::to_string(kMaxBytes) + " bytes are decoded");
        count = kMaxBytes;
    }
    Engine::Codec::amr_dec(bytes.data(), static_cast<int>(count));
    std::size_t used = 0;
    const std::int16_t* piece = nullptr;
    for (int n; (n = Engine::Codec::next_dec(&piece)) != -1;) Append(shorts, used, piece, n);
    // Sized by the whole buffer and not by `used`, so a short message keeps its trailing silence.
    std::vector<float> samples(shorts.size());
    std::transform(shorts.begin(), shorts.end(), samples.begin(),
                   [](std::int16_t s) { return float(s) / kScale; });
    return samples;
}

} // namespace Vek::Module::Chat
