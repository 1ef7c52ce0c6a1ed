/*
 * Collects the furnace's panels and tabs by their numbered names and switches between them.
 * restTab shows the panel whose index matches the tab, while ResetView lays the rebirth panel over
 * tab 0, so that panels 0 and 4 are active together.
 */
#include "items/forge/SeikoFurnaceView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/forge/ForgeViewKit.h"
#include "items/forge/RebirthPanel.h"
#include "items/forge/RebirthRules.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/TabMarks.h"

#include <string>

namespace Vek::Module::Forge {

void SeikoFurnaceView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The list size doubles as the next number to look for: after Panel0 is stored, Panel1 is
    // sought. The search ends at the first missing number, so names must run without gaps.
    if (Engine::GameObject* panels = self->FindChild("Panels"))
        for (Engine::GameObject* panel = panels->FindChild("Panel0"); panel;
             panel = panels->FindChild("Panel" + std::to_string(panelList_.size())))
            panelList_.push_back(panel);
    if (Engine::GameObject* tabs = self->FindChild("Tabs"))
        for (int tab = 0; Engine::GameObject* button = tabs->FindChild("Tab" + std::to_string(tab)); ++tab)
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { restTab(tab); }, this, "restTab"};
    // The rebirth tab's mode buttons show the rebirth panel in their mode.
    if (!panelList_.empty())
        for (int mode = 0; mode < RebirthRules::kModes; ++mode)
            if (Engine::GameObject* button = panelList_.front()->FindChild("Mode" + std::to_string(mode)))
                Engine::UIEventListener::Get(button)->onClick = {
                    [this, mode](Engine::GameObject*) { ResetView(mode); }, this, "ResetView"};
    Engine::UIEventListener::BindClicks(self, this, {{"BtnClose", [this] {
                                                          if (menuManager) menuManager->CloseMenu(kMenuId);
                                                      }}});
    // Lets ResetView be called by name; a call without a number is ignored.
    RegisterOperation("ResetView", [this](const UI::Parameters& args) {
        if (const auto mode = FirstNumber(args)) ResetView(*mode);
    });
    Window::Awake();
}

void SeikoFurnaceView::Start() {
    Window::Start();
    // A ResetView that ran before Start has already set tab 0, and this check keeps the opening
    // tab from replacing it.
    if (currentTab_ < 0) restTab(kOpeningTab);
}

void SeikoFurnaceView::restTab(int tab) {
    currentTab_ = tab;
    Widgets::MarkSelectedTab(GetGameObject()->FindChild("Tabs"), tab);
    for (std::size_t i = 0; i < panelList_.size(); ++i) panelList_[i]->SetActive(static_cast<int>(i) == tab);
}

RebirthPanel* SeikoFurnaceView::Rebirth() const {
    return panelList_.size() > kRebirthPanel ? panelList_[kRebirthPanel]->GetComponent<RebirthPanel>()
                                             : nullptr;
}

void SeikoFurnaceView::ResetView(int mode) {
    // restTab(0) hides the rebirth panel, so it must come before the activation below. When tab 0
    // is already current it is skipped, and the panel stays visible while its mode changes.
    if (currentTab_ != 0) restTab(0);
    if (panelList_.size() <= kRebirthPanel) return;
    panelList_[kRebirthPanel]->SetActive(true);
    if (RebirthPanel* panel = Rebirth()) panel->ResetView(mode);
}

} // namespace Vek::Module::Forge
