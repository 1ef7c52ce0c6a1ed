#include "battle/view/AvatarDataFile.h"

#include "core/Debugger.h"
#include "engine/render/UIRenderer.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Vek::Module::Battle {

namespace {

// Base64 without line breaks; empty for any other character.
std::string Unbase64(const std::string& text) {
    static const std::array<int, 256> values = [] {
        std::array<int, 256> table{};
        table.fill(-1);
        const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (std::size_t i = 0; i < alphabet.size(); ++i)
            table[static_cast<unsigned char>(alphabet[i])] = int(i);
        return table;
    }();
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        const int value = values[static_cast<unsigned char>(c)];
        if (value < 0) return {};
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

Engine::AtlasPtr ReadSheet(const std::string& name, const nlohmann::json& sheet) {
    if (!sheet.is_object()) return nullptr;
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->name = name;
    atlas->texture = Engine::DecodePng(Unbase64(sheet.value("png", std::string())));
    if (!atlas->texture) return nullptr;
    for (const auto& sprite : sheet.value("sprites", nlohmann::json::array())) {
        Engine::UISpriteData data;
        data.name = sprite.value("name", std::string());
        data.x = sprite.value("x", 0);
        data.y = sprite.value("y", 0);
        data.width = sprite.value("w", 0);
        data.height = sprite.value("h", 0);
        const bool inside = data.x >= 0 && data.y >= 0 && data.width > 0 && data.height > 0 &&
                            data.x + data.width <= atlas->texture->width() &&
                            data.y + data.height <= atlas->texture->height();
        if (!inside) {
            Core::Debugger::LogWarning("AvatarData " + name + ": sprite " + data.name +
                                       " lies outside its sheet");
            continue;
        }
        atlas->AddSprite(std::move(data));
    }
    return atlas;
}

} // namespace

std::shared_ptr<AvatarData> AvatarDataFile::Read(const std::string& name, const std::string& bytes) {
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (!json.is_object() || !json.value("actions", nlohmann::json()).is_array()) {
        Core::Debugger::LogWarning("AvatarData " + name + ": not an avatar file");
        return nullptr;
    }
    auto data = std::make_shared<AvatarData>(name);
    data->url = json.value("url", std::string());
    data->sheet = ReadSheet(name, json.value("sheet", nlohmann::json()));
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
