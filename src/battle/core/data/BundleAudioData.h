#pragma once
// The battle sounds, a separately loaded asset: clips by their asset id. Its stored form
// (entries ending ".audiodata") is JSON {"audioDatas": [{"key": id, "clip": {"frequency",
// "channels", "seconds"}}]}, each clip described as a ".clip" entry is; a bad file gives
// no asset and a log line, a bad entry is skipped with one.

#include "engine/bundle/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class AudioClip;
}

namespace Vek::Module::Battle {

class BundleAudioData final : public Engine::Asset {
public:
    struct AudioData {
        std::shared_ptr<Engine::AudioClip> audioClip;
        std::string key;
    };

    explicit BundleAudioData(std::string name = "BundleAudioData") : Asset(std::move(name)) {}
    std::string_view TypeName() const override { return "BundleAudioData"; }

    std::vector<AudioData> audioDatas;

    std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& guid) const;

    static std::shared_ptr<BundleAudioData> Read(const std::string& name, const std::string& bytes);
    // Registers the ".audiodata" decoder with the asset decoders; call once at start-up.
    static void RegisterDecoder();
};

} // namespace Vek::Module::Battle
