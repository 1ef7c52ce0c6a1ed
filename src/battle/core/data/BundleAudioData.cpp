/*
 * Decodes a JSON list of battle sounds into an asset and looks clips up by key. RegisterDecoder
 * ties Read to the asset decoders, Read builds the entry list with ReadClip, and GetAudioClip
 * scans that list, so keys resolve only on an asset Read or a caller has filled.
 */
#include "battle/core/data/BundleAudioData.h"

#include "core/Debugger.h"
#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Vek::Module::Battle {

// Linear scan where the first match wins: entries sharing a key are all stored, but the later ones
// are never returned.
std::shared_ptr<Engine::AudioClip> BundleAudioData::GetAudioClip(const std::string& guid) const {
    for (const AudioData& entry : audioDatas)
        if (entry.key == guid) return entry.audioClip;
    return nullptr;
}

namespace {

std::shared_ptr<Engine::AudioClip> ReadClip(const std::string& key, const nlohmann::json& clip) {
    if (!clip.is_object()) return nullptr;
    const double seconds = clip.value("seconds", 0.0);
    // The negated test refuses NaN along with negative lengths; exactly 3600 seconds still passes.
    if (!(seconds >= 0) || seconds > 3600) return nullptr;
    const int frequency = clip.value("frequency", 22050);
    // The length is passed in samples: 1.5 seconds at 22050 gives 33075.
    return Engine::AudioClip::Create(key, int(std::lround(seconds * frequency)), clip.value("channels", 1),
                                     frequency);
}

} // namespace

std::shared_ptr<BundleAudioData> BundleAudioData::Read(const std::string& name, const std::string& bytes) {
    // With exceptions off, malformed text yields a discarded value, which fails the is_object test
    // below.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.value("audioDatas", nlohmann::json()).is_array()) {
        Core::Debugger::LogWarning("BundleAudioData " + name + ": not a battle audio file");
        return nullptr;
    }
    auto data = std::make_shared<BundleAudioData>(name);
    for (const auto& entry : json["audioDatas"]) {
        const std::string key = entry.is_object() ? entry.value("key", std::string()) : std::string();
        auto clip = key.empty() ? nullptr : ReadClip(key, entry.value("clip", nlohmann::json()));
        if (!clip) {
            Core::Debugger::LogWarning("BundleAudioData " + name +
                                       ": skipped an entry without a key or a clip");
            continue;
        }
        data->audioDatas.push_back({std::move(clip), key});
    }
    return data;
}

void BundleAudioData::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".audiodata", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            return Read(name, bytes);
        });
}

} // namespace Vek::Module::Battle
