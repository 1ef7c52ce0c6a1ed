#pragma once
// Audio clips: samples with a channel count and a rate. Clips come from bundles or are
// made from samples at run time. A bundle carries them as ".wav" entries (RIFF WAVE,
// 16-bit PCM, one or two channels) or as ".clip" entries (JSON {"frequency": 22050,
// "channels": 1, "seconds": 2.5}: silence of that length).

#include "engine/bundle/Asset.h"

#include <string_view>
#include <vector>

namespace Vek::Engine {

class AudioClip final : public Asset {
public:
    // Nothing when channels or frequency are not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    std::string_view TypeName() const override { return "AudioClip"; }

    int samples() const { return lengthSamples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return float(lengthSamples_) / float(frequency_); }
    // Copies interleaved samples in from `offsetSamples`; false when they do not fit.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    const std::vector<float>& data() const { return data_; }

    // Registers the ".wav" and ".clip" decoders with the asset decoders; call once at start-up.
    static void RegisterDecoder();
    // The clip a WAVE file holds; nothing for anything but 16-bit PCM of one or two channels.
    static std::shared_ptr<AudioClip> FromWave(std::string name, std::string_view bytes);

private:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    int lengthSamples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

} // namespace Vek::Engine
