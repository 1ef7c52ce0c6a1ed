#pragma once
// The support ranking of the viewed second-tournament sub-group (menu 367): its players by
// quiz bets (tab 0) or flowers (tab 1) received, and how many the player has left.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

namespace Vek::Module::Widgets {
class TabButtonList;
}

namespace Vek::Module::NationWar {

class GlobalPVPExSupportRankView : public Engine::CloneableComponent<GlobalPVPExSupportRankView, UI::Window> {
public:
    GlobalPVPExSupportRankView() = default;
    GlobalPVPExSupportRankView(const GlobalPVPExSupportRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExSupportRankView"; }

    static constexpr int kMenuId = 367, kRuleType = 13, kTabs = 2;
    static constexpr long long kFlowersLeftText = 712, kBetsLeftText = 194;
    static constexpr float kCellGap = 5.f;

    void InitView();
    void UpdateInfoLabel();
    void OnTabSelect(int tab);
    void OnRuleButtonClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeTabs();
    Engine::Ref<Widgets::TabButtonList> tabList_;
    Engine::Subscription listener_;
};

} // namespace Vek::Module::NationWar
