#pragma once
// One pedestal of the second tournament's hall of kings: the lord model of the king's sex,
// flag, name, rank, level and server.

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

    // The lord whose model holds the king's weapon.
    static constexpr std::uint32_t kKingLord = 32;

    int Idx = 0;
    std::shared_ptr<CommonUI::CommonPlayer> GPlayer;

    // The rank icon of a 1-based rank: ranks from 4 on share the third's.
    static std::string RankIcon(int rank);

    void UpdateView();
};

} // namespace Vek::Module::NationWar
