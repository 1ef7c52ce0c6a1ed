#include "pvp/tournamentex/view/GlobalPVPExReportView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExReportCell.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

namespace Vek::Module::NationWar {

namespace {

float HeightOf(Engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->height()) : 0.f;
}

} // namespace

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
    for (Engine::GameObject* child : panel->Children()) Engine::Object::DestroyImmediate(child);
    const GlobalPVPExService* service = GlobalPVPExViewService();
    if (!service) return;
    const GlobalPVPExModel& model = service->model;
    const float panelHeight = HeightOf(panel), cellHeight = HeightOf(cellTemplate);
    int made = 0;
    // Pairs with a missing side are left out.
    for (std::size_t i = 0; i < model.reportAttackers.size() && i < model.reportDefenders.size(); ++i) {
        if (!model.reportAttackers[i] || !model.reportDefenders[i]) continue;
        Engine::GameObject* cell = Engine::Object::Instantiate(*cellTemplate, panel);
        cell->SetLocalPosition(
            {0.f, panelHeight / 2.f - cellHeight / 2.f - static_cast<float>(made) * (cellHeight + kCellGap),
             0.f});
        cell->SetLocalEulerAngles({0.f, 0.f, 0.f});
        cell->SetLocalScale({1.f, 1.f, 1.f});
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
