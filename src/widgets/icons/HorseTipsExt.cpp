/*
 * Closes the item tips on a click, wherever on the screen it lands. Attach reuses the component
 * already on the tips object, so calling it again just replaces the menu manager. Start stretches
 * the collider and installs the click callback, which reads the manager at click time and does
 * nothing when the component is gone.
 */
#include "widgets/icons/HorseTipsExt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

namespace Vek::Module::CommonUI {

void HorseTipsExt::Attach(Engine::GameObject& tips, UI::MenuManager* menus) {
    auto* closer = tips.GetComponent<HorseTipsExt>();
    if (closer == nullptr) closer = tips.AddComponent<HorseTipsExt>();
    closer->menuManager = menus;
}

void HorseTipsExt::Start() {
    Engine::GameObject* self = GetGameObject();
    auto* collider = self->GetComponent<Engine::UICollider>();
    if (collider == nullptr) collider = self->AddComponent<Engine::UICollider>();
    collider->autoSize = false;
    collider->center = {};
    collider->size = Engine::UIRoot::ScreenSize();
    Engine::Ref<HorseTipsExt> closer(this);
    Engine::UIEventListener::Get(self)->onClick = {[closer](Engine::GameObject*) {
        if (HorseTipsExt* alive = closer.Get(); alive && alive->menuManager)
            alive->menuManager->CloseMenu(UI::MenuType::ItemTipsView);
    }};
}

} // namespace Vek::Module::CommonUI
