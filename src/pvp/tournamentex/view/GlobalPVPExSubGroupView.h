#pragma once
// The sub-group window of the second tournament (menu 366): the sub-group's players as
// lords on one of two layouts, the stage, the sub-group's name and battle time, and the
// register, attack (with its cool-down), report and support-ranking buttons. Leaving it
// tells the server the player left the sub-group.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::CommonUI {
class MasterUIAvatar;
}

namespace Vek::Module::NationWar {

class GlobalPVPExPlayer;

class GlobalPVPExSubGroupView : public Engine::CloneableComponent<GlobalPVPExSubGroupView, UI::Window> {
public:
    GlobalPVPExSubGroupView() = default;
    GlobalPVPExSubGroupView(const GlobalPVPExSubGroupView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExSubGroupView"; }

    static constexpr int kMenuId = 366, kRegisterMenu = 364, kNotAttackableMessage = 331;
    static constexpr long long kStage1Text = 708, kSubGroupText = 709, kTimePrefix = 710, kStage2Text = 711,
                               kCoolDownText = 193;
    static constexpr int kNotchAnchor = 58;

    void InitView();
    void ClearView();
    void Hide() override;
    void OnReportBtnClick();
    void OnSupportBtnClick();
    void OnRegisterBtnClick();
    void OnAttackBtnClick();
    void OnBattleCDCounter();
    bool CoolDownHooked() const { return cdHooked_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint32_t GroupWord() const;
    std::vector<GlobalPVPExPlayer*> Slots(const char* layout) const;
    const std::vector<CommonUI::MasterUIAvatar*>& Avatars();
    void ShowTexts();
    void ShowButtons();
    void AttackColours(bool gray);
    void StopCoolDown();
    std::vector<CommonUI::MasterUIAvatar*> avatars_;
    Engine::Subscription listener_, cdHook_;
    bool cdHooked_ = false;
};

} // namespace Vek::Module::NationWar
