/*
 * Ties the type names written in the farm's window templates to the component classes that are
 * built for them. Most classes are registered plainly; the plant entry also reads a text from its
 * template node, because its grade is set there. The name strings must match the templates letter
 * for letter, whatever the classes are called.
 */
#include "player/farmview/FarmViewRegistration.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include "player/farmview/FarmBatchPlantView.h"
#include "player/farmview/FarmFieldWindows.h"
#include "player/farmview/FarmHarvestBubble.h"
#include "player/farmview/FarmHarvestResult.h"
#include "player/farmview/FarmPlantItem.h"
#include "player/farmview/FarmPlantView.h"
#include "player/farmview/FarmlandBlock.h"
#include "player/farmview/FarmlandView.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/PopupMenus.h"
#include "widgets/effects/EffectTemplates.h"

#include <cstdlib>

namespace Vek::Module::Farmland {

void RegisterFarmTemplateComponents() {
    UI::RegisterTemplateComponent<FarmlandView>("Vek.Module.Farmland.FarmlandView");
    // The farm screen uses components from Effects and Widgets as well, so their templates are
    // registered together with its own.
    Effects::RegisterEffectTemplateComponents();
    Widgets::RegisterPopupMenuTemplates();
    UI::RegisterTemplateComponent<FarmlandBlock>("Vek.Module.Farmland.FarmlandBlock");
    UI::RegisterTemplateComponent<FarmHarvestBubble>("Vek.Module.Farmland.FarmHarvestBubble");
    UI::RegisterTemplateComponent<FarmHarvestResult>("Vek.Module.Farmland.FarmHarvestResult");
    UI::RegisterTemplateComponent<FarmPlantView>("Vek.Module.Farmland.FarmPlantView");
    // An entry names its grade in the template: {"type": ..., "grade": "1"}.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Farmland.FarmPlantItem",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* entry = node.AddComponent<FarmPlantItem>();
            if (const auto grade = texts.find("grade"); grade != texts.end()) {
                char* end = nullptr;
                // The text counts only when strtol consumed all of it: "1" gives 1, while "1a"
                // stops at the a and an empty text leaves end at its start, and both are logged.
                // The entry is still returned then, with the grade it was constructed with.
                const long value = std::strtol(grade->second.c_str(), &end, 10);
                if (end != grade->second.c_str() && *end == '\0')
                    entry->grade = static_cast<std::int32_t>(value);
                else
                    Core::Debugger::LogWarning("FarmPlantItem: the grade \"" + grade->second +
                                               "\" is no number");
            }
            return entry;
        });
    UI::RegisterTemplateComponent<FarmInstantView>("Vek.Module.Farmland.FarmInstantView");
    UI::RegisterTemplateComponent<FarmLevupView>("Vek.Module.Farmland.FarmLevupView");
    UI::RegisterTemplateComponent<FarmBatchPlantView>("Vek.Module.Farmland.FarmBatchPlantView");
}

} // namespace Vek::Module::Farmland
