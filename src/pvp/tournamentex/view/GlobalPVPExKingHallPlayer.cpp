/*
 * Redraws its pedestal from Idx and GPlayer, and leaves it untouched while no king is set.
 */
#include "pvp/tournamentex/view/GlobalPVPExKingHallPlayer.h"

#include "pvp/tournament/view/KingPedestal.h"

namespace Vek::Module::NationWar {

void GlobalPVPExKingHallPlayer::UpdateView() {
    if (GPlayer) DrawKingPedestal(GetGameObject(), Idx, *GPlayer);
}

} // namespace Vek::Module::NationWar
