/*
 * Fills one hall-of-kings pedestal from a king's data by finding template children by path and
 * setting their visibility, sprites and labels. The shared helpers skip an object that is missing,
 * so a template may lack some of these parts.
 */
#include "pvp/tournament/view/KingPedestal.h"

#include "engine/scene/GameObject.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Vek::Module::NationWar {

namespace {
// The lord whose model holds the king's weapon.
constexpr std::uint32_t kKingLord = 32;
} // namespace

// Rank 2 gives "T_TrialRank_Rank2" and rank 7 gives "T_TrialRank_Rank3". Only the upper end is
// capped, so callers pass ranks from 1.
std::string KingRankIcon(int rank) { return "T_TrialRank_Rank" + std::to_string(std::min(rank, 3)); }

void DrawKingPedestal(Engine::GameObject* pedestal, int rank, const CommonUI::CommonPlayer& king) {
    SetShown(Child(pedestal, "kingIcon"), rank == 1);
    const bool female = king.sex == 1;
    // Both figures are visited on each draw, so a pedestal redrawn for a king of the other sex
    // hides the earlier model.
    for (const char* model : {"malePlayer", "femalePlayer"}) {
        Engine::GameObject* figure = Child(pedestal, model);
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        SetShown(figure, (std::string_view(model) == "femalePlayer") == female);
        if (auto* avatar = figure ? figure->GetComponent<CommonUI::Player3DAvatar>() : nullptr)
            avatar->lord(kKingLord);
    }
    SetSprite(Child(pedestal, "countryIcon"), SmallCountryFlag(king.faction));
    SetLabel(Child(pedestal, "myNameContainer/heroNameLabel"), king.name);
    SetSprite(Child(pedestal, "rankIcon"), KingRankIcon(rank));
    SetLabel(Child(pedestal, "platformLabel"), std::to_string(king.level));
    SetLabel(Child(pedestal, "ServerContainer/serverNameLabel"), king.serverName);
}

} // namespace Vek::Module::NationWar
