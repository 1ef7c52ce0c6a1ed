#pragma once
// One pedestal of the second tournament's hall of kings, drawn as the first tournament's
// (KingPedestal.h) from its rank and king.

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPExKingHallPlayer : public Engine::CloneableComponent<GlobalPVPExKingHallPlayer, UI::MView> {
public:
    GlobalPVPExKingHallPlayer() = default;
    GlobalPVPExKingHallPlayer(const GlobalPVPExKingHallPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExKingHallPlayer"; }

    int Idx = 0;
    std::shared_ptr<CommonUI::CommonPlayer> GPlayer;

    void UpdateView();
};

} // namespace Vek::Module::NationWar
