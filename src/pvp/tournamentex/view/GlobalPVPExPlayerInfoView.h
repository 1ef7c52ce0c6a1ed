#pragma once
// The second tournament's player information (menu 363): one player of the viewed
// sub-group with the tournament's three actions on him: a quiz bet, a flower bought with
// gold and, in stage 1, an attack.

#include "engine/inject/Signal.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPExPlayerInfoView : public Engine::CloneableComponent<GlobalPVPExPlayerInfoView, UI::Window> {
public:
    GlobalPVPExPlayerInfoView() = default;
    GlobalPVPExPlayerInfoView(const GlobalPVPExPlayerInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExPlayerInfoView"; }

    static constexpr int kMenuId = 363, kQuizLimitMessage = 801, kNoGoldMessage = 1,
                         kFlowerConfirmMessage = 811;
    static constexpr long long kNameText = 321, kBattlePointText = 110, kFlowerLimitText = 706,
                               kNotAttackableText = 707;

    std::shared_ptr<CommonUI::CommonPlayer> player;

    void SetParameters(UI::Parameters values) override;
    void UpdateView();
    void OnAttackBtnClick();
    void OnQuizBtnClick();
    void OnFlowerBtnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSupport();
    void ShowAttack();
    Engine::Subscription listener_;
    GlobalPVPExClickGuard clickGuard_;
};

} // namespace Vek::Module::NationWar
