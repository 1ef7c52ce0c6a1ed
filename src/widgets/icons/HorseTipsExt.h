#pragma once
// The closer that a feature window adds to the item tips it opens: a touch target the
// size of the screen, so a click anywhere closes the tips.

#include "engine/scene/Component.h"

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::CommonUI {

class HorseTipsExt : public Engine::CloneableComponent<HorseTipsExt> {
public:
    std::string_view TypeName() const override { return "HorseTipsExt"; }

    // Adds the closer to the tips window when it has none and gives it the menu manager.
    static void Attach(Engine::GameObject& tips, UI::MenuManager* menus);

    UI::MenuManager* menuManager = nullptr;

    void Start() override;
};

} // namespace Vek::Module::CommonUI
