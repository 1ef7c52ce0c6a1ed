#include "player/lord/SystemSetPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"

#include <string>

namespace Vek::Module::LordInfo {

SystemSetPanelView::SystemSetPanelView() = default;
SystemSetPanelView::SystemSetPanelView(const SystemSetPanelView& other) : CloneableComponent(other) {}
SystemSetPanelView::~SystemSetPanelView() = default;

void SystemSetPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* panels = self->FindChild("Panels")) panels_ = panels->Children();
    if (Engine::GameObject* close = self->FindChild("Close"))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    restTab(0);
    InitTabs();
    Window::Awake();
}

void SystemSetPanelView::InitTabs() {
    Engine::GameObject* tabs = GetGameObject()->FindChild("Tabs");
    auto* list = tabs ? tabs->GetComponent<Widgets::TabButtonList>() : nullptr;
    if (!list) return;
    // The window wakes before its tabs: their looks are found here, so that tab 0 is drawn
    // selected before the first frame, and a tap in that frame already changes the tab.
    list->buttonList = tabs->GetComponentsInChildren<Widgets::TabButton>(true);
    for (Widgets::TabButton* tab : list->buttonList) {
        Engine::GameObject* object = tab->GetGameObject();
        if (!tab->lightBg) tab->lightBg = object->GetComponentAt<Engine::UISprite>("lightBg");
        if (!tab->darkBg) tab->darkBg = object->GetComponentAt<Engine::UISprite>("darkBg");
        if (!tab->label) tab->label = object->GetComponentAt<Engine::UILabel>("label");
    }
    list->InitTabButtonList();
    list->OnSelectHandler = [this](int id) { restTab(id); };
    // Selected in this bar only: the selection signal is shared by every tab bar.
    for (Widgets::TabButton* tab : list->buttonList) tab->OnSelectChange(0);
}

void SystemSetPanelView::restTab(int tabId) {
    selected_ = tabId;
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i)
        panels_[static_cast<std::size_t>(i)]->SetActive(i == tabId);
}

} // namespace Vek::Module::LordInfo
