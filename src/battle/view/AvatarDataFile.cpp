/*
 * Turns the JSON text of an avatar file into AvatarData, one level at a time: sheet, actions,
 * clips, frames. Only text without an object holding an "actions" array is refused outright; below
 * that level, entries of the wrong kind are skipped and absent fields take defaults.
 * RegisterDecoder hooks Read to the ".avatar" ending.
 */
#include "battle/view/AvatarDataFile.h"

#include "core/Debugger.h"
#include "engine/render/AtlasFile.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::Battle {

std::shared_ptr<AvatarData> AvatarDataFile::Read(const std::string& name, const std::string& bytes) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object,
    // so the check below covers broken JSON too.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.value("actions", nlohmann::json()).is_array()) {
        Core::Debugger::LogWarning("AvatarData " + name + ": not an avatar file");
        return nullptr;
    }
    auto data = std::make_shared<AvatarData>(name);
    data->url = json.value("url", std::string());
    const auto sheet = json.find("sheet");
    // The atlas reader takes text, so the nested sheet is written back to a string. Without a
    // sheet the data is still returned, with a null sheet and its actions filled in.
    if (sheet != json.end() && sheet->is_object()) data->sheet = Engine::AtlasFile::Read(name, sheet->dump());
    if (!data->sheet) Core::Debugger::LogWarning("AvatarData " + name + ": no readable sprite sheet");
    for (const auto& entry : json["actions"]) {
        if (!entry.is_object()) continue;
        AvatarAction action;
        action.action = entry.value("action", std::string());
        action.frameTime = entry.value("frameTime", action.frameTime);
        action.deltaAngle = entry.value("deltaAngle", action.deltaAngle);
        for (const auto& item : entry.value("clips", nlohmann::json::array())) {
            if (!item.is_object()) continue;
            SpriteAnimationClip clip;
            // A clip that names no action of its own takes the name of the action around it.
            clip.actionName = item.value("actionName", action.action);
            clip.angle = item.value("angle", 0.0f);
            clip.scale = item.value("scale", 1.0f);
            clip.flip = item.value("flip", false);
            clip.loop = item.value("loop", true);
            for (const auto& frame : item.value("frames", nlohmann::json::array()))
                if (frame.is_string()) clip.frames.push_back(frame.get<std::string>());
            action.clips.push_back(std::move(clip));
        }
        data->avatarActions.push_back(std::move(action));
    }
    return data;
}

void AvatarDataFile::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".avatar", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            return Read(name, bytes);
        });
}

} // namespace Vek::Module::Battle
