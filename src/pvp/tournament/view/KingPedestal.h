#pragma once
// One pedestal of a tournament's hall of kings, shared by both tournaments' halls: the lord
// model of the king's sex, the king icon for the first, flag, name, rank, level and server.

#include <string>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

// The rank icon of a 1-based rank: ranks from 4 on share the third's.
std::string KingRankIcon(int rank);

// Draws the pedestal under `pedestal` for the king of 1-based `rank`.
void DrawKingPedestal(Engine::GameObject* pedestal, int rank, const CommonUI::CommonPlayer& king);

} // namespace Vek::Module::NationWar
