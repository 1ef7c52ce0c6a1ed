/*
 * Switches a bracket line between its lightLine and darkLine children according to the model's
 * stage and round. The cell subscribes to mainGroupChangeSignal when shown and lets go when
 * disabled, so it also draws once on show to catch up with changes it did not hear. In stage 2 the
 * players at both ends decide, in stage 1 the round alone.
 */
#include "pvp/tournamentex/view/GlobalPVPExLineCell.h"

#include "engine/scene/GameObject.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

#include <cstddef>

namespace Vek::Module::NationWar {

void GlobalPVPExLineCell::Awake() {
    UI::MView::Awake();
    OnShow.Add([this] {
        listener_ = Engine::Subscription(
            &GlobalPVPExSignal::mainGroupChangeSignal,
            GlobalPVPExSignal::mainGroupChangeSignal.AddListener([this] { UpdateView(); }));
        UpdateView();
    });
}

void GlobalPVPExLineCell::OnDisable() {
    listener_.Remove();
    UI::MView::OnDisable();
}

void GlobalPVPExLineCell::Light(bool lit) {
    SetShown(Child(GetGameObject(), "lightLine"), lit);
    SetShown(Child(GetGameObject(), "darkLine"), !lit);
}

bool GlobalPVPExLineCell::Lit() const {
    const Engine::GameObject* light =
        Child(const_cast<GlobalPVPExLineCell*>(this)->GetGameObject(), "lightLine");
    return light && light->ActiveSelf();
}

void GlobalPVPExLineCell::UpdateView() {
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    // Before the opening and in round 0 the line keeps the state it already had.
    if (model.stage == GlobalPVPExModel::NOT_OPEN || model.round == 0) return;
    if (model.stage == GlobalPVPExModel::STAGE2) {
        // Lit where the player of the earlier sub-group advanced along the line.
        const auto& ids = model.stage2PlayerIds;
        // Sub-groups count from 1, the list from 0: a line from 3 to 10 compares entries 2 and 9,
        // and an end outside the list leaves the line dark.
        const bool inList = fromGroup >= 1 && toGroup >= 1 &&
                            static_cast<std::size_t>(toGroup) <= ids.size() &&
                            static_cast<std::size_t>(fromGroup) <= ids.size();
        return Light(inList && ids[fromGroup - 1] == ids[toGroup - 1]);
    }
    // Stage 1: the lines show which rounds have been played.
    switch (model.round) {
        case GlobalPVPExModel::ROUND1:
            return Light(false);
        case GlobalPVPExModel::ROUND2:
            // Round 2 lights the lines into sub-groups up to 12, round 3 adds those into 13 and
            // 14, and round 4 lights the rest.
            return Light(toGroup < 13);
        case GlobalPVPExModel::ROUND3:
            return Light(toGroup < 15);
        case GlobalPVPExModel::ROUND4:
            return Light(true);
        default:
            return;
    }
}

} // namespace Vek::Module::NationWar
