#pragma once
// The tournament's rewards (menu 240): the reward table's rows of one reward type, one row
// a description and its items in the lazily drawn grid list. The first tournament opens it
// for type 1, the second tournament for type 2.

#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::NationWar {

class GlobalPVPRewardCell : public Engine::CloneableComponent<GlobalPVPRewardCell, GlobalPVPBaseCell> {
public:
    GlobalPVPRewardCell() = default;
    GlobalPVPRewardCell(const GlobalPVPRewardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPRewardCell"; }

    static constexpr int kIconSize = 62, kIconStep = 68, kFirstIconX = -131;

    void UpdataCell(const GlobalPVPBaseInfo& info) override;
    std::vector<Engine::GameObject*> itemList;

protected:
    void OnDestroy() override { ClearIcons(); }

private:
    void ClearIcons();
};

class GlobalPVPRewardView : public Engine::CloneableComponent<GlobalPVPRewardView, UI::Window> {
public:
    GlobalPVPRewardView() = default;
    GlobalPVPRewardView(const GlobalPVPRewardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPRewardView"; }

    static constexpr int kMenuId = 240;

    // Parameter 0: the reward type (1 without parameters).
    void SetParameters(UI::Parameters values) override;
    void Initialization();
    void UpDateRewardList();
    void CloseView();

    std::int32_t confType = 1;
    std::vector<std::shared_ptr<const Core::PB::GlobalPVPRewardConfig>> rewardConfigs;

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
