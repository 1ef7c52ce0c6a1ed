/*
 * Rebuilds the battle list from two parallel model lists, in which the same index means the same
 * battle. Each complete pair gets a row made from the reportCell template, which is filled first
 * and shown afterwards.
 */
#include "pvp/tournamentex/view/GlobalPVPExReportView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExReportCell.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

namespace Vek::Module::NationWar {

void GlobalPVPExReportView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void GlobalPVPExReportView::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = Child(self, "scrollView/scrollPanel");
    Engine::GameObject* cellTemplate = Child(self, "reportCell");
    if (!panel || !cellTemplate) return;
    // The old rows go before the service is looked up, so without one the list ends up empty
    // rather than stale.
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    // Counts rows, not pairs, so that a skipped pair leaves no gap: if pair 1 is incomplete, pair
    // 2 takes row 1.
    int made = 0;
    // Pairs with a missing side are left out.
    for (std::size_t i = 0; i < model.reportAttackers.size() && i < model.reportDefenders.size(); ++i) {
        if (!model.reportAttackers[i] || !model.reportDefenders[i]) continue;
        Engine::GameObject* cell = ListRow(panel, *cellTemplate, made, kCellGap);
        if (auto* report = cell->GetComponent<GlobalPVPExReportCell>()) {
            report->Attacker = model.reportAttackers[i];
            report->Defender = model.reportDefenders[i];
            report->UpdateView();
        }
        SetShown(cell, true);
        ++made;
    }
}

} // namespace Vek::Module::NationWar
