#include "pvp/tournamentex/view/GlobalPVPExKingHallPlayer.h"

#include "engine/scene/GameObject.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

std::string GlobalPVPExKingHallPlayer::RankIcon(int rank) {
    return "T_TrialRank_Rank" + std::to_string(std::min(rank, 3));
}

void GlobalPVPExKingHallPlayer::UpdateView() {
    if (!GPlayer) return;
    Engine::GameObject* self = GetGameObject();
    SetShown(Child(self, "kingIcon"), Idx == 1);
    const bool female = GPlayer->sex == 1;
    for (const char* model : {"malePlayer", "femalePlayer"}) {
        Engine::GameObject* figure = Child(self, model);
        SetShown(figure, (std::string_view(model) == "femalePlayer") == female);
        if (auto* avatar = figure ? figure->GetComponent<CommonUI::Player3DAvatar>() : nullptr)
            avatar->lord(kKingLord);
    }
    SetSprite(Child(self, "countryIcon"), SmallCountryFlag(GPlayer->faction));
    SetLabel(Child(self, "myNameContainer/heroNameLabel"), GPlayer->name);
    SetSprite(Child(self, "rankIcon"), RankIcon(Idx));
    SetLabel(Child(self, "platformLabel"), std::to_string(GPlayer->level));
    SetLabel(Child(self, "ServerContainer/serverNameLabel"), GPlayer->serverName);
}

} // namespace Vek::Module::NationWar
