/*
 * Turns the JSON text of an animation clip into an asset and copies its length and events into an
 * Animation. Read checks the text and returns null without a log line when the clip as a whole is
 * unusable; the decoder registered for ".anim" calls it and adds that warning, so a direct caller
 * has to handle null itself.
 */
#include "engine/render/AnimationClipFile.h"

#include "engine/log/EngineLog.h"

#include <nlohmann/json.hpp>

namespace Vek::Engine {

void AnimationClipAsset::AddTo(Animation& animation, const std::string& clipName) const {
    // Length and events sit in two maps under the same key; writing both keeps a replaced clip's
    // old events from firing with the new length.
    animation.clips[clipName] = length_;
    animation.events[clipName] = events_;
}

std::shared_ptr<AnimationClipAsset> AnimationClipFile::Read(const std::string& name,
                                                            const std::string& json) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // the next check covers it too.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return nullptr;
    const auto length = document.find("length");
    if (length == document.end() || !length->is_number() || length->get<double>() <= 0) return nullptr;
    const float seconds = length->get<float>();
    std::vector<Animation::Event> events;
    if (const auto listed = document.find("events"); listed != document.end() && listed->is_array()) {
        for (const nlohmann::json& entry : *listed) {
            const auto time = entry.is_object() ? entry.find("time") : entry.end();
            const auto function = entry.is_object() ? entry.find("function") : entry.end();
            const bool readable = entry.is_object() && time != entry.end() && time->is_number() &&
                                  function != entry.end() && function->is_string();
            // Both ends count as inside: with a length of 2, events at 0 and 2 stay and one at 2.5
            // goes. Only the bad entry is lost, not the clip.
            if (!readable || time->get<float>() < 0 || time->get<float>() > seconds) {
                EngineLog::Write(LogType::Warning,
                                 "animation clip " + name + ": an event outside the clip is dropped");
                continue;
            }
            events.push_back({time->get<float>(), function->get<std::string>()});
        }
    }
    return std::make_shared<AnimationClipAsset>(name, seconds, std::move(events));
}

void AnimationClipFile::RegisterDecoder() {
    AssetDecoders::Register(".anim", [](const std::string& name, const std::string& bytes) -> AssetPtr {
        auto clip = Read(name, bytes);
        if (!clip) {
            EngineLog::Write(LogType::Warning, "animation clip " + name + ": no readable clip");
            return nullptr;
        }
        return clip;
    });
}

} // namespace Vek::Engine
