/*
 * Reads a whole decimal number from a node's template texts, giving the caller's fallback when the
 * text is absent or malformed.
 */
#include "widgets/controls/TemplateNumbers.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"

#include <cstdlib>
#include <string>

namespace Vek::Module::Widgets {

int NumberText(const UI::TemplateTexts& texts, const char* key, int fallback,
               const Engine::GameObject& node) {
    const auto found = texts.find(key);
    if (found == texts.end()) return fallback;
    char* end = nullptr;
    const long value = std::strtol(found->second.c_str(), &end, 10);
    // The first test catches a text without digits, the second one with trailing characters: "12"
    // gives 12, while "" and "12px" are logged and give the fallback.
    if (end == found->second.c_str() || *end != '\0') {
        Engine::EngineLog::Write(Engine::LogType::Warning, "window template: " + node.Path() + ": " + key +
                                                               " \"" + found->second + "\" is no number");
        return fallback;
    }
    return static_cast<int>(value);
}

} // namespace Vek::Module::Widgets
