#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cmath>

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

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0) return false;
    std::size_t start = std::size_t(offsetSamples) * std::size_t(channels_);
    if (start + data.size() > data_.size()) return false;
    std::copy(data.begin(), data.end(), data_.begin() + std::ptrdiff_t(start));
    return true;
}

void AudioClip::RegisterDecoder() {
    AssetDecoders::Register(".clip", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        auto json = nlohmann::json::parse(bytes, nullptr, false);
        if (!json.is_object()) return nullptr;
        int frequency = json.value("frequency", 22050);
        int channels = json.value("channels", 1);
        double seconds = json.value("seconds", 0.0);
        if (!(seconds >= 0) || seconds > 3600) return nullptr;
        return Create(name, int(std::lround(seconds * frequency)), channels, frequency);
    });
}

} // namespace Vek::Engine
