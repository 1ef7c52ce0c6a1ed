/*
 * Connects the report window to its list: Awake finds the list and the cell template, Init hooks
 * the show and hide events, showing builds the rows from the siege model's matchBattles and hiding
 * destroys them. The view reads the matches only at show time.
 */
#include "nationwar/report/NWReportView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/report/NWReportCell.h"
#include "nationwar/report/NWReportList.h"

namespace Vek::Module::NationWar {

NationWarSiegeModel* NWReportView::siegeModel() const {
    if (model) return model;
    // A model set by hand wins; otherwise the result is null while there is no world or world
    // model, and OnEventShow then builds nothing.
    const NationWar* world = NationWarUtility::world;
    return world && world->model ? world->model->siegeModel.get() : nullptr;
}

void NWReportView::Awake() {
    if (!panel) panel = GetGameObject()->GetComponentAt<NWReportList>(kListPath);
    if (!cell) cell = GetGameObject()->GetComponentAt<NWReportCell>(kCellPath);
    // The cell serves only as the source of the list's copies, so it is hidden itself.
    if (cell) cell->GetGameObject()->SetActive(false);
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{kClosePath, [this] { OnClick(); }}});
    Window::Awake();
}

void NWReportView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnEventShow(); });
    OnDeferHide.Add([this] { OnEventHide(); });
}

void NWReportView::OnEventShow() {
    NationWarSiegeModel* siege = siegeModel();
    if (panel && siege && cell) panel->CreatWidget(siege->matchBattles, kRowHeight, cell);
}

void NWReportView::OnEventHide() {
    if (panel) panel->ClearGrids();
}

void NWReportView::OnClick() { NationWarPorts::Shared().Close(kMenuId, false); }

} // namespace Vek::Module::NationWar
