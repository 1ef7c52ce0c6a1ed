#pragma once
// One lord slot of the second tournament's sub-group window: the avatar the window moved
// into it shows the player's name, flag, server and score, mirrored as the slot asks, the
// champion carries the slot's mark, and a click opens the player's information.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
class MasterUIAvatar;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::NationWar {

class GlobalPVPExPlayer : public Engine::CloneableComponent<GlobalPVPExPlayer, UI::MView> {
public:
    GlobalPVPExPlayer() = default;
    GlobalPVPExPlayer(const GlobalPVPExPlayer& other)
        : CloneableComponent(other), isBack(other.isBack), flip(other.flip) {}
    std::string_view TypeName() const override { return "GlobalPVPExPlayer"; }

    static constexpr int kPlayerInfoMenu = 363;

    bool isBack = false;
    int flip = 0; // Nothing 0, Horizontally 1, Vertically 2, Both 3
    Engine::Ref<CommonUI::MasterUIAvatar> GPAvatar;
    std::shared_ptr<CommonUI::CommonPlayer> GPPlayer;

    void UpdateView();
    void ClearView();
    void OnAvatarClick();

protected:
    void OnDisable() override;

private:
    bool clickBound_ = false;
};

} // namespace Vek::Module::NationWar
