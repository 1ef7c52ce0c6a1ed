/*
 * Binds the window's input and buttons when it wakes, hands the typed text to the lock service on
 * confirm, and closes through the menu manager. A child missing from the template leaves its part
 * unbound.
 */
#include "player/lord/LockingPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "player/lord/LockSetService.h"
#include "player/lord/LordServices.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::LordInfo::LockSet {

LockingPanel::LockingPanel() = default;
// Only the service is carried over; input_ and shownOnce_ start at their defaults, so Awake binds
// the copy to its own children.
LockingPanel::LockingPanel(const LockingPanel& other) : CloneableComponent(other), service(other.service) {}
LockingPanel::~LockingPanel() = default;

void LockingPanel::Awake() {
    if (!service && LordServices::current) service = LordServices::current->lockService;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* field = self->FindChild("Input")) input_ = field->GetComponent<Engine::UIInput>();
    if (Engine::GameObject* button = self->FindChild("Confirm"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnConfirm(); }, this,
                                                         "OnConfirm"};
    if (Engine::GameObject* button = self->FindChild("Close"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnClose(); }, this,
                                                         "OnClose"};
    OnShow.Add([this] {
        if (shownOnce_) return;
        shownOnce_ = true;
        if (input_) input_->value("");
    });
    Window::Awake();
}

void LockingPanel::OnConfirm() {
    // Without a service or an input nothing is sent, yet the window still closes.
    if (service && input_) service->SendUnLocking(input_->value());
    OnClose();
}

void LockingPanel::OnClose() {
    // A manager set on the window wins over the global instance; with neither, the call does
    // nothing.
    if (UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance)
        menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::LordInfo::LockSet
