/*
 * Registers a factory that adds a DebugBattle to a template node and fills its switches from the
 * template's texts. The on/off switches go through a table of names and member pointers, while the
 * log type is looked up by name. Unknown texts are reported through Refuse and change nothing.
 */
#include "devtools/battlelog/DebugBattleTemplate.h"

#include "devtools/battlelog/DebugBattle.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

#include <string>
#include <string_view>

namespace Vek::Module::DevTools {
namespace {

struct BoolSwitch {
    const char* name;
    bool DebugBattle::*field;
};

// A further on/off switch needs only a row here, since ApplySwitches walks the table.
constexpr BoolSwitch kBoolSwitches[] = {
    {"writeToText", &DebugBattle::_writeToText},
    {"logToConsole", &DebugBattle::_logToConsole},
    {"logUid", &DebugBattle::_logUid},
    {"logSkillChange", &DebugBattle::_logSkillChange},
};

// The index of a name is cast to LogType, so the order must follow the enum's values.
constexpr std::string_view kLogTypeNames[] = {"None", "Continuours", "Discrete"};

void Refuse(std::string_view name, const std::string& text) {
    Engine::EngineLog::Write(Engine::LogType::Warning,
                             "DebugBattle: switch " + std::string(name) + " takes no \"" + text + "\"");
}

void ApplySwitches(DebugBattle& debug, const UI::TemplateTexts& texts) {
    for (const BoolSwitch& entry : kBoolSwitches) {
        const auto found = texts.find(entry.name);
        // A switch the template does not name keeps the value the component already has.
        if (found == texts.end()) continue;
        // The match is exact: "True" or "1" is refused.
        if (found->second == "true" || found->second == "false")
            debug.*entry.field = found->second == "true";
        else
            Refuse(entry.name, found->second);
    }
    if (const auto found = texts.find("debugLog"); found != texts.end()) {
        bool known = false;
        for (std::size_t i = 0; i < std::size(kLogTypeNames); ++i)
            if (found->second == kLogTypeNames[i]) {
                // "Discrete" is found at index 2, which is LogType::Discrete.
                debug._debugLog = static_cast<DebugBattle::LogType>(i);
                known = true;
            }
        if (!known) Refuse("debugLog", found->second);
    }
    if (const auto found = texts.find("hitVOLogCase"); found != texts.end())
        debug._hitVOLogCase = found->second;
}

} // namespace

void RegisterDebugBattleTemplate() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.DevTools.DebugBattle",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* debug = node.AddComponent<DebugBattle>();
            // The texts go into the component's own fields, which Start copies to the shared
            // switches, so they must be set before Start runs.
            ApplySwitches(*debug, texts);
            return debug;
        });
}

} // namespace Vek::Module::DevTools
