#include "widgets/controls/TabTemplates.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"

#include <cstdlib>
#include <string>

namespace Vek::Module::Widgets {

namespace {

// The whole number of a template text, or `fallback` (with a log line) when it is no number.
int NumberText(const UI::TemplateTexts& texts, const char* key, int fallback,
               const Engine::GameObject& node) {
    const auto found = texts.find(key);
    if (found == texts.end()) return fallback;
    char* end = nullptr;
    const long value = std::strtol(found->second.c_str(), &end, 10);
    if (end == found->second.c_str() || *end != '\0') {
        Engine::EngineLog::Write(Engine::LogType::Warning, "window template: " + node.Path() + ": " + key +
                                                               " \"" + found->second + "\" is no number");
        return fallback;
    }
    return static_cast<int>(value);
}

} // namespace

void RegisterTabTemplateComponents() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.TabButton",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* tab = node.AddComponent<TabButton>();
            tab->id = NumberText(texts, "id", tab->id, node);
            return tab;
        });
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.TabButtonList",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* list = node.AddComponent<TabButtonList>();
            list->gap = NumberText(texts, "gap", list->gap, node);
            return list;
        });
}

} // namespace Vek::Module::Widgets
