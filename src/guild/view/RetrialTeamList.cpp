/*
 * Sets up and fills the recycling list of team rows. Configure wires the row template and the
 * parent's clipping and scroll parts into the list; Show hands over the teams and updates the
 * cells within the same call, so Rows can be read right after it.
 */
#include "guild/view/RetrialTeamList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "guild/model/RetrialGroupData.h"
#include "widgets/controls/CellNames.h"

namespace Vek::Module::Guild {

void RetrialTeamList::Configure() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* row = self->FindChild("row");
    // The template stays inactive so that it does not appear as a row itself.
    if (row) row->SetActive(false);
    // The clipping panel and its scroll view sit on the list's parent.
    if (Engine::GameObject* parent = self->Parent()) {
        if (!clipPanel) clipPanel = parent->GetComponent<Engine::UIPanel>();
        if (!mScrollView) mScrollView = parent->GetComponent<Engine::UIScrollView>();
    }
    ProxyList::Configure();
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<RetrialTeamItemProxy>() : nullptr)
        proxy->cellPrefab = row;
}

void RetrialTeamList::UpdateCells() {
    ProxyList::UpdateCells();
    Widgets::NameCellsByPlace(cells, "Team");
}

void RetrialTeamList::Show(std::vector<std::shared_ptr<RetrialGroupData>> teams) {
    source(std::move(teams));
    if (!IsConfigured()) Configure();
    // Setup can fail, and the cells are then left alone.
    if (!IsConfigured()) return;
    _invalidated = false;
    UpdateCells();
}

// Proxies without a row are skipped, so an index in the result is not a team's place in the list.
std::vector<RetrialTeamItem*> RetrialTeamList::Rows() const {
    std::vector<RetrialTeamItem*> rows;
    for (RetrialTeamItemProxy* proxy : cells)
        if (RetrialTeamItem* row = proxy ? proxy->GetCell() : nullptr) rows.push_back(row);
    return rows;
}

} // namespace Vek::Module::Guild
