#include "battle/screen/BattleStopView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"

namespace Vek::Module::Battle {

void BattleStopView::Awake() {
    if (Engine::GameObject* resume = GetGameObject()->FindChild(kResumePath))
        Engine::UIEventListener::Get(resume)->onClick = {[this](Engine::GameObject*) { OnResumeClick(); },
                                                         this, "OnResumeClick"};
    Window::Awake();
}

void BattleStopView::OnResumeClick() {
    std::function<void()> resume = std::move(onResume);
    onResume = nullptr;
    if (resume) resume();
    if (UI::ModuleManager* modules = UI::ModuleManager::instance; modules != nullptr && modules->menuManager)
        modules->menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Battle
