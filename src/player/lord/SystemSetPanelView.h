#pragma once
// The settings window (menu 103): one panel per tab (settings, display, user, the
// second-password lock), chosen by the tab bar "Tabs" whose tab i shows panel i.

#include "ui/framework/Window.h"

#include <string_view>
#include <vector>

namespace Vek::Module::LordInfo {

class SystemSetPanelView : public Engine::CloneableComponent<SystemSetPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 103;

    SystemSetPanelView();
    SystemSetPanelView(const SystemSetPanelView& other);
    ~SystemSetPanelView() override;
    std::string_view TypeName() const override { return "SystemSetPanelView"; }

    // Panel i is active exactly when i is the tab id.
    void restTab(int tabId);
    int SelectedTab() const { return selected_; }
    const std::vector<Engine::GameObject*>& Panels() const { return panels_; }

protected:
    void Awake() override;

private:
    // The tab bar reports its selection to restTab; tab 0 starts selected.
    void InitTabs();

    std::vector<Engine::GameObject*> panels_;
    int selected_ = -1;
};

} // namespace Vek::Module::LordInfo
