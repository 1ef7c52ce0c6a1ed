/*
 * Decodes the bytes of a window figure into clip data and hooks that decoder up for its file
 * ending. Errors in the frame list as a whole refuse the file, while smaller ones are tolerated.
 */
#include "battle/view/UIAvatarClipFile.h"

#include "core/Debugger.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::CommonUI {

std::shared_ptr<UIAvatarClipData> UIAvatarClipFile::Read(const std::string& name, const std::string& bytes) {
    // Parsed without exceptions: broken text gives a discarded value, which is not an object and
    // so fails the check below.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    const auto frames = json.is_object() ? json.find("frames") : json.end();
    if (!json.is_object() || frames == json.end() || !frames->is_array()) {
        Core::Debugger::LogWarning("window figure " + name + " is not an object with a frame list");
        return nullptr;
    }
    std::vector<std::string> clips;
    for (const auto& frame : *frames) {
        // ["a", 3, "b"] gives the clip a, b.
        if (frame.is_string())
            clips.push_back(frame.get<std::string>());
        else
            Core::Debugger::LogWarning("window figure " + name + " skips a frame that is not a sprite name");
    }
    // A missing key and a value that is not a string both read as the empty text.
    const auto text = [&json](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return std::make_shared<UIAvatarClipData>(name, text("hero"), std::move(clips), text("atlas"));
}

void UIAvatarClipFile::RegisterDecoder() {
    Engine::AssetDecoders::Register(
        ".uiavatar", [](const std::string& name, const std::string& bytes) -> Engine::AssetPtr {
            return Read(name, bytes);
        });
}

} // namespace Vek::Module::CommonUI
