/*
 * Builds clips of interleaved float samples, either silent or filled from 16-bit PCM, and hooks
 * the two bundle formats into the asset decoders. Both decoders end in Create, which checks the
 * dimensions before the constructor allocates the zeroed buffer. A wave file then has its samples
 * written over those zeros, while a ".clip" entry stays silent. Input that fails a check yields a
 * null clip.
 */
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vek::Engine {

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Asset(std::move(name)),
      lengthSamples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      data_(std::size_t(lengthSamples) * std::size_t(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    // Bounds keep a damaged clip description from asking for absurd amounts of memory.
    if (channels <= 0 || channels > 8 || frequency <= 0 || frequency > 192000 || lengthSamples < 0 ||
        lengthSamples > frequency * 3600)
        return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

// The offset counts frames, not floats: offset 100 in a stereo clip starts at index 200. Data that
// would run past the end is refused whole, leaving the clip unchanged.
bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    std::size_t start = std::size_t(offsetSamples) * std::size_t(channels_);
    if (start + data.size() > data_.size()) return false;
    std::copy(data.begin(), data.end(), data_.begin() + std::ptrdiff_t(start));
    return true;
}

namespace {

// Starts at the highest byte and shifts down to the lowest, so the bytes 44 AC 00 00 (hex) give
// 44100. The caller must make sure that `size` bytes exist at `at`.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromWave(std::string name, std::string_view bytes) {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8, kFormatSize = 16;
    constexpr std::uint32_t kPcm = 1, kBitsPerSample = 16;
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return nullptr;
    int channels = 0, frequency = 0;
    for (std::size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        // The loop condition guarantees that body is at most bytes.size(), so this subtraction
        // cannot wrap, whereas adding size to body could on a 32-bit size_t.
        if (size > bytes.size() - body) return nullptr;
        if (id == "fmt ") {
            if (size < kFormatSize || LittleEndian(bytes, body, 2) != kPcm ||
                LittleEndian(bytes, body + 14, 2) != kBitsPerSample)
                return nullptr;
            channels = int(LittleEndian(bytes, body + 2, 2));
            frequency = int(LittleEndian(bytes, body + 4, 4));
            if (channels < 1 || channels > 2) return nullptr;
        } else if (id == "data") {
            if (channels == 0) return nullptr; // the format comes first
            const std::size_t frames = size / (2 * std::size_t(channels));
            // The cap keeps the conversion to int in range. It still exceeds the longest clip
            // Create accepts, 192000 * 3600 = 691200000 samples, so a capped length is rejected,
            // not shortened.
            auto clip =
                Create(std::move(name), int(std::min<std::size_t>(frames, 1u << 30)), channels, frequency);
            if (!clip) return nullptr;
            // The clip's own length bounds the loop, so trailing bytes short of a full frame are
            // ignored: 7 bytes of mono give 3 samples. Dividing by 32768 maps -32768 to exactly
            // -1.0 and 32767 to just under 1.0.
            for (std::size_t i = 0; i < clip->data_.size(); ++i)
                clip->data_[i] = float(std::int16_t(LittleEndian(bytes, body + 2 * i, 2))) / 32768.0f;
            return clip;
        }
        at = body + size + (size & 1); // chunks are padded to even lengths
    }
    return nullptr;
}

void AudioClip::RegisterDecoder() {
    AssetDecoders::Register(".wav", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        return FromWave(name, bytes);
    });
    AssetDecoders::Register(".clip", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        auto json = nlohmann::json::parse(bytes, nullptr, false);
        if (!json.is_object()) return nullptr;
        int frequency = json.value("frequency", 22050);
        int channels = json.value("channels", 1);
        double seconds = json.value("seconds", 0.0);
        // Written as a negated comparison so that NaN is refused too.
        if (!(seconds >= 0) || seconds > 3600) return nullptr;
        return Create(name, int(std::lround(seconds * frequency)), channels, frequency);
    });
}

} // namespace Vek::Engine
