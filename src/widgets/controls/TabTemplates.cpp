/*
 * Registers two tab components with the window template system; the factory given for each type
 * name adds the component to the node and fills its number from the node's texts.
 */
#include "widgets/controls/TabTemplates.h"

#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/controls/TemplateNumbers.h"

namespace Vek::Module::Widgets {

void RegisterTabTemplateComponents() {
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Widgets.TabButton",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* tab = node.AddComponent<TabButton>();
            // The component's own default goes in as the fallback, so a missing or unreadable "id"
            // leaves it unchanged.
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
