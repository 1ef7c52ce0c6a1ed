#pragma once
// The stage-1 pop-up: the notice that another player pushed the player down a group, or
// the fixed text shown when a fight fills the score bar.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GPVPStep1PopUp : public Engine::CloneableComponent<GPVPStep1PopUp> {
public:
    GPVPStep1PopUp() = default;
    GPVPStep1PopUp(const GPVPStep1PopUp& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GPVPStep1PopUp"; }

    static constexpr long long kRankDownText = 615, kThresholdText = 616;
    static constexpr int kServerColour = 6, kNameColour = 9, kGroupColour = 6;

    std::function<void()> ClickPopUpAction;
    std::function<void()> ClickPopUPTextAction;
    bool istext = false;

    // The rank-down notice for the player and the group name; without a player the pop-up
    // acts as if clicked at once.
    void UpdateRankDown(const std::shared_ptr<CommonUI::CommonPlayer>& player, const std::string& groupName);
    void UpDataText();
    void ClickPopUp();

protected:
    void Awake() override;

private:
    void SetText(std::string text);
};

} // namespace Vek::Module::NationWar
