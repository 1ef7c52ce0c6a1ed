#pragma once
// A vertical tab bar: either the tabs placed on the template, or one tab per text built
// from a template tab, stacked downwards with a gap between them.

#include "ui/framework/Hook.h"
#include "ui/framework/MView.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

class TabButton;

class TabButtonList : public Engine::CloneableComponent<TabButtonList, UI::MView> {
public:
    TabButton* prefab_TabButtonRed1 = nullptr;
    int gap = 20;
    Engine::UIWidget* tabContainer = nullptr;
    std::vector<std::string> tabTextList;
    std::vector<TabButton*> buttonList;
    std::function<void(int)> OnSelectHandler;

    void InitTabButtonList();
    void RestTablist();
    void SetSelect(int tabId);
    void SetToggleEnable(int tabId, bool enable, std::function<void(int)> onDisabledClick = {});

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // A strip placed on a window template names no tabs: it takes the tabs below it.
    void Awake() override;

private:
    void Subscribe(TabButton* tab);
    TabButton* Find(int tabId) const;

    std::map<TabButton*, int> subscriptions_;
};

} // namespace Vek::Module::Widgets
