/*
 * Pages through the flat historyPlayers list, four entries to a term. Showing the window recounts
 * the terms and jumps to the last one; the arrow handlers then only move currentTerm and redraw
 * through UpdatePlayers. The service is looked up again for every redraw, so the window keeps
 * nothing between them but its two counters.
 */
#include "pvp/tournamentex/view/GlobalPVPExKingHallView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExKingHallPlayer.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

#include <cstddef>

namespace Vek::Module::NationWar {

void GlobalPVPExKingHallView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"CloseButton", [this] { Hide(); }},
                                         {"LeftButton", [this] { OnLeftBtnClick(); }},
                                         {"rightButton", [this] { OnRightBtnClick(); }}});
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void GlobalPVPExKingHallView::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const std::size_t count = service->model.historyPlayers.size();
    // A list that does not split into whole terms is not drawn.
    if (count % kPerTerm != 0) return;
    // Eight entries make two terms and open on term 2; an empty list makes 0, for which
    // UpdatePlayers hides both arrows and all pedestals.
    totalTerm = static_cast<int>(count / kPerTerm);
    currentTerm = totalTerm;
    UpdatePlayers();
}

void GlobalPVPExKingHallView::UpdatePlayers() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* left = Child(self, "LeftButton");
    Engine::GameObject* right = Child(self, "rightButton");
    Engine::GameObject* players = Child(self, "players");
    std::vector<Engine::GameObject*> pedestals =
        players ? players->Children() : std::vector<Engine::GameObject*>{};
    // With three terms, page 1 shows only the right arrow, page 2 both and page 3 only the left.
    SetShown(left, totalTerm > 1 && currentTerm > 1);
    SetShown(right, totalTerm > 1 && currentTerm < totalTerm);
    // Hiding all pedestals first keeps a slot that is skipped below from still showing the king of
    // the previous page.
    for (Engine::GameObject* pedestal : pedestals) SetShown(pedestal, false);
    if (totalTerm == 0) return;
    const auto& history = service->model.historyPlayers;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPerTerm) && i < pedestals.size(); ++i) {
        // Terms count from 1 but the list from 0: term 2 with i = 2 reads entry (2 - 1) * 4 + 2 =
        // 6.
        const std::size_t at = static_cast<std::size_t>(currentTerm - 1) * kPerTerm + i;
        auto* pedestal = pedestals[i]->GetComponent<GlobalPVPExKingHallPlayer>();
        if (at >= history.size() || !pedestal) continue;
        SetShown(pedestals[i], true);
        pedestal->Idx = static_cast<int>(i) + 1;
        pedestal->GPlayer = history[at];
        pedestal->UpdateView();
    }
    SetLabel(Child(self, "titleLabel"),
             TournamentText(kTitleText) + std::to_string(currentTerm) + TournamentText(kTermText));
}

void GlobalPVPExKingHallView::OnLeftBtnClick() {
    if (currentTerm <= 1) return;
    --currentTerm;
    UpdatePlayers();
}

void GlobalPVPExKingHallView::OnRightBtnClick() {
    if (currentTerm >= totalTerm) return;
    ++currentTerm;
    UpdatePlayers();
}

} // namespace Vek::Module::NationWar
