#pragma once
// The opponent tip of the arena window: the touched opponent's portrait, heroes, battle
// points and (in the preliminary) the value the server gives it, and the attack button
// with the arena's rules for a challenge: refusals first, then a challenge, or the
// purchase of one when none is left.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class ContestPlayerTip : public Engine::CloneableComponent<ContestPlayerTip, UI::MView> {
public:
    static constexpr int kNoGold = 1, kBattlePointText = 110, kInfoText = 111;

    std::string_view TypeName() const override { return "ContestPlayerTip"; }

    // Stores the opponent and redraws; none clears every field.
    void player(std::shared_ptr<CommonUI::CommonPlayer> shown);
    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return player_; }
    void UpdateView();
    void OnHide();
    void OnAttackButtonClick();
    // The completion of a challenge: the reply redraws the arena window through its signals.
    void refresh() {}

protected:
    void Awake() override;

private:
    std::shared_ptr<CommonUI::CommonPlayer> player_;
};

} // namespace Vek::Module::NationWar
