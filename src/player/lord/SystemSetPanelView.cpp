#include "player/lord/SystemSetPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

#include <string>

namespace Vek::Module::LordInfo {

SystemSetPanelView::SystemSetPanelView() = default;
SystemSetPanelView::SystemSetPanelView(const SystemSetPanelView& other) : CloneableComponent(other) {}
SystemSetPanelView::~SystemSetPanelView() = default;

void SystemSetPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* panels = self->FindChild("Panels")) panels_ = panels->Children();
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i)
        if (Engine::GameObject* tab = self->FindChild("Tabs/Tab" + std::to_string(i)))
            Engine::UIEventListener::Get(tab)->onClick = {[this, i](Engine::GameObject*) { restTab(i); },
                                                          this, "restTab"};
    if (Engine::GameObject* close = self->FindChild("Close"))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    restTab(0);
    Window::Awake();
}

void SystemSetPanelView::restTab(int tabId) {
    selected_ = tabId;
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i)
        panels_[static_cast<std::size_t>(i)]->SetActive(i == tabId);
}

} // namespace Vek::Module::LordInfo
