/*
 * Builds a scrolling list in which only the containers near the visible range hold a report cell.
 * CreatWidget clears the grid, makes one container per match and hands it its data;
 * OnPanelClipMove turns the panel's scroll offset into a range of container indexes and shows or
 * hides their cells. A soft-clipped panel calls OnPanelClipMove again as it moves, and the cached
 * range and needRun decide whether that call has work to do.
 */
#include "nationwar/report/NWReportList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "nationwar/report/NWReportCell.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {

void NWContainerCell::UpdatePlayerInfo(const NationWarMatchBattle& match) {
    if (!infoCell) infoCell.emplace();
    infoCell->cellInfo = match;
}

void NWContainerCell::isVisible(bool visible) {
    _isVisible = visible;
    visible ? setVisIbleTrue() : setVisIbleFalse();
}

void NWContainerCell::setVisIbleTrue() {
    // A container that already has its cell returns here, so repeated visible calls while
    // scrolling neither rebuild nor refill it; data from a later UpdatePlayerInfo shows when the
    // cell is next made.
    if (objCell || !cell || !infoCell) return;
    objCell = Engine::Object::Instantiate(*cell->GetGameObject(), GetGameObject());
    objCell->SetLocalPosition({0, 0, 0});
    objCell->SetLocalScale({1, 1, 1});
    objCell->SetActive(true);
    if (auto* report = objCell->GetComponent<NWReportCell>()) report->UpdateMsg(infoCell->cellInfo);
}

void NWContainerCell::setVisIbleFalse() {
    if (!objCell) return;
    Engine::Object::Destroy(objCell);
    // Without the reset the next setVisIbleTrue would take the destroyed cell for a live one and
    // make none.
    objCell = nullptr;
}

void NWReportList::RemapReferences(const Engine::CloneMap& map) {
    clipPanel = map.Map(clipPanel);
    grid = map.Map(grid);
    container = map.Map(container);
    containerTemplate = map.Map(containerTemplate);
}

void NWReportList::Start() { TakeDefaults(); }

// The window fills the list when it first shows, which may come before the list's own
// start: the defaults are taken at whichever comes first.
void NWReportList::TakeDefaults() {
    if (defaultsTaken_) return;
    defaultsTaken_ = true;
    if (!clipPanel) clipPanel = GetGameObject()->GetComponent<Engine::UIPanel>();
    if (!grid) grid = GetGameObject()->GetComponentInChildren<Engine::UIGrid>(true);
    if (grid) grid->hideInactive = true;
    if (!container) container = grid ? grid->GetGameObject() : GetGameObject();
    if (!containerTemplate) containerTemplate = GetGameObject()->FindChild(kTemplatePath);
    if (containerTemplate) containerTemplate->SetActive(false);
    if (clipPanel && clipPanel->clipping == Engine::UIPanel::Clipping::SoftClip)
        clipPanel->onClipMove = Engine::UIDelegate<Engine::UIPanel*>(
            [this](Engine::UIPanel* panel) { OnPanelClipMove(panel); }, this, "OnPanelClipMove");
}

Engine::GameObject* NWReportList::GridObject() const { return grid ? grid->GetGameObject() : container; }

void NWReportList::ClearGrids() {
    // These pointers refer to components on the children destroyed below, so they are dropped
    // first.
    cells.clear();
    Engine::GameObject* parent = GridObject();
    if (!parent) return;
    // The loop runs over a copy, so it does not depend on the parent's own child list while
    // children are destroyed. Each child goes, whoever made it.
    const std::vector<Engine::GameObject*> children = parent->Children();
    for (Engine::GameObject* child : children) Engine::Object::Destroy(child);
}

void NWReportList::CreatWidget(const std::vector<NationWarMatchBattle>& matches, float rowHeight,
                               NWReportCell* reportCell) {
    TakeDefaults();
    ClearGrids();
    if (!containerTemplate) return;
    cells.assign(matches.size(), nullptr);
    float y = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        Engine::GameObject* object = Engine::Object::Instantiate(*containerTemplate, GridObject());
        object->SetActive(true);
        object->SetLocalScale({1, 1, 1});
        object->SetLocalPosition({0, y, 0});
        // With the view's row height of 88 the step is 91, so rows sit at 0, -91, -182.
        // OnPanelClipMove divides by the grid's cell size instead, so the two must agree.
        y -= rowHeight + kRowGap;
        auto* holder = object->GetComponent<NWContainerCell>();
        if (!holder) holder = object->AddComponent<NWContainerCell>();
        holder->cell = reportCell;
        holder->UpdatePlayerInfo(matches[i]);
        cells[i] = holder;
    }
    // New containers start without cells, so the range must be applied even when it equals the
    // cached one.
    needRun = true;
    OnPanelClipMove(clipPanel);
}

void NWReportList::OnPanelClipMove(Engine::UIPanel* panel) {
    if (!panel) return;
    const Engine::Vector2 offset = panel->clipOffset();
    const Engine::Vector4 region = panel->finalClipRegion();
    const float cw = grid ? grid->cellWidth : 0.f, ch = grid ? grid->cellHeight : 0.f;
    // Without a grid of usable cell size the range stays 0 to 0, which shows the first two
    // containers.
    int from = 0, to = 0;
    using Arrangement = Engine::UIGrid::Arrangement;
    if (grid && grid->arrangement == Arrangement::Horizontal && cw > 0) {
        from = std::max(static_cast<int>(std::floor(offset.x / cw)), 0);
        to = std::max(static_cast<int>(std::floor((offset.x + region.z) / cw)), 0);
    } else if (grid && grid->arrangement == Arrangement::Vertical && ch > 0) {
        // With one column, cellHeight 91, offset.y -200 and region.w 400, from is floor(200 / 91)
        // = 2 and to is floor(600 / 91) = 6, so containers 2 to 7 get cells.
        from = std::max(static_cast<int>(std::floor(-offset.y / ch)) * columns, 0);
        to = std::max(static_cast<int>(std::floor((region.w - offset.y) / ch)) * columns, 0);
    }
    if (from == cachedFrom && to == cachedTo && !needRun) return;
    cachedFrom = from;
    cachedTo = to;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->isVisible(static_cast<int>(i) >= from && static_cast<int>(i) <= to + 1);
    needRun = false;
}

} // namespace Vek::Module::NationWar
