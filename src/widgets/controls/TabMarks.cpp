/*
 * Shows the "Selected" child of the tab named "Tab" plus the given number, such as "Tab2", and
 * hides that of its siblings.
 */
#include "widgets/controls/TabMarks.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace Vek::Module::Widgets {

void MarkSelectedTab(Engine::GameObject* strip, int selected) {
    if (!strip) return;
    const std::string chosen = "Tab" + std::to_string(selected);
    for (Engine::GameObject* tab : strip->Children())
        if (Engine::GameObject* look = tab->FindChild("Selected")) look->SetActive(tab->Name() == chosen);
}

} // namespace Vek::Module::Widgets
