#pragma once
// The holder tip of a nobility house: the touched holder's portrait, grade and name,
// battle points and heroes; empty without a holder.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class NobilityPlayerTip : public Engine::CloneableComponent<NobilityPlayerTip, UI::MView> {
public:
    static constexpr int kBattlePointText = 56;

    std::string_view TypeName() const override { return "NobilityPlayerTip"; }

    // Stores the holder and redraws.
    void player(std::shared_ptr<CommonUI::CommonPlayer> shown);
    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return player_; }
    void OnHide();

protected:
    void Awake() override;

private:
    void UpdateView();

    std::shared_ptr<CommonUI::CommonPlayer> player_;
};

} // namespace Vek::Module::NationWar
