/*
 * Builds one light placeholder row per record and gives real content only to the rows near the
 * clip window. CreatWidget clears the list, makes the rows and works out the first window; after
 * that the panel's clip moves drive OnPanelClipMove, which turns the offset into a range of row
 * indices and switches each placeholder through isVisible. The cached range keeps small scrolls
 * from touching the rows.
 */
#include "pvp/tournament/view/GlobalPVPGridList.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::NationWar {

// ---- placeholder ----

void GlobalPVPUpdateCell::isVisible(bool visible) {
    _isVisible = visible;
    if (visible) {
        CreateContent();
    } else if (objCell) {
        Engine::Object::Destroy(objCell);
        // CreateContent takes a set pointer as content already made, so it must be emptied for the
        // row to fill again later.
        objCell = nullptr;
    }
}

void GlobalPVPUpdateCell::CreateContent() {
    // Showing a row that is already filled makes no second copy, and a row without template or
    // record stays blank.
    if (objCell || !cellProfab || !info) return;
    objCell = Engine::Object::Instantiate(*cellProfab, GetGameObject());
    objCell->SetLocalPosition({0.f, 0.f, 0.f});
    objCell->SetLocalScale({1.f, 1.f, 1.f});
    objCell->SetActive(true);
    if (auto* cell = objCell->GetComponent<GlobalPVPBaseCell>()) cell->UpdataCell(*info);
}

// ---- list ----

void GlobalPVPGridList::FindParts() {
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    // Parts assigned beforehand are kept; only empty ones are looked up.
    if (!clipPanel) clipPanel = self->GetComponent<Engine::UIPanel>();
    if (!grid) grid = self->GetComponentInChildren<Engine::UIGrid>();
    if (grid) grid->hideInactive = true;
    if (!container) container = grid ? grid->GetGameObject() : self;
    if (!profab) profab = self->FindChild(kPlaceholderName);
    if (clipPanel && clipPanel->clipping == Engine::UIPanel::Clipping::SoftClip) {
        clipPanel->onClipMove = {[this](Engine::UIPanel* panel) { OnPanelClipMove(panel); }, this,
                                 "OnPanelClipMove"};
        // Remembers that the panel's hook is ours, so that OnDestroy clears it only then. The hook
        // captures this list and must not outlive it.
        clipHook_ = 1;
    }
}

void GlobalPVPGridList::OnDestroy() {
    if (clipHook_ && clipPanel) clipPanel->onClipMove = {};
}

void GlobalPVPGridList::ClearGrids() {
    FindParts();
    if (grid) {
        for (Engine::GameObject* child : grid->GetGameObject()->Children())
            Engine::Object::DestroyImmediate(child);
        // The old rows are destroyed at once rather than at the end of the frame, so this layout
        // no longer counts them.
        grid->Reposition();
    }
    // These point to components of the rows just destroyed.
    cells.clear();
    cachedFrom = 0;
    columns = 1;
    cachedTo = 0;
}

void GlobalPVPGridList::CreatWidget(Engine::GameObject* rowTemplate,
                                    const std::vector<GlobalPVPBaseInfoPtr>& infos) {
    ClearGrids();
    if (!profab) return;
    Engine::GameObject* parent = grid ? grid->GetGameObject() : container;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // Written into the shared record itself, so the number shown follows the order of the
        // latest list; a null record still gets a row.
        if (infos[i]) infos[i]->index = static_cast<std::int32_t>(i) + 1;
        Engine::GameObject* row = Engine::Object::Instantiate(*profab, parent);
        row->SetName("row" + std::to_string(i));
        row->SetActive(true);
        row->SetLocalScale({1.f, 1.f, 1.f});
        row->SetLocalPosition({0.f, kRowStep * static_cast<float>(i), 0.f});
        auto* cell = row->GetComponent<GlobalPVPUpdateCell>();
        if (!cell) cell = row->AddComponent<GlobalPVPUpdateCell>();
        cell->cellProfab = rowTemplate;
        cell->info = infos[i];
        cells.push_back(cell);
    }
    OnPanelClipMove(clipPanel.Get());
}

void GlobalPVPGridList::OnPanelClipMove(Engine::UIPanel* panel) {
    if (!panel || !grid) return;
    const Engine::Vector2 offset = panel->clipOffset();
    const Engine::Vector4 region = panel->finalClipRegion();
    const auto floorOf = [](float value) { return static_cast<std::int32_t>(std::floor(value)); };
    std::int32_t from = 0, to = 0;
    // A cell size of zero would divide by zero; the range then stays 0 to 0.
    if (grid->arrangement == Engine::UIGrid::Arrangement::Horizontal && grid->cellWidth > 0) {
        from = std::max(floorOf(offset.x / grid->cellWidth), 0);
        to = std::max(floorOf((offset.x + region.z) / grid->cellWidth), 0);
    } else if (grid->arrangement == Engine::UIGrid::Arrangement::Vertical && grid->cellHeight > 0) {
        // With cells 108 high, one column, an offset y of -216 and a window 432 high, from is 216
        // / 108 = 2 and to is 648 / 108 = 6. Pulling the list beyond its start gives a negative
        // value, which is raised to 0.
        from = std::max(floorOf(-offset.y / grid->cellHeight) * columns, 0);
        to = std::max(floorOf((region.w - offset.y) / grid->cellHeight) * columns, 0);
    }
    grid->Reposition();
    if (from == cachedFrom && to == cachedTo) return;
    cachedFrom = from;
    cachedTo = to;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        // The range includes to and one row more, so the example above fills rows 2 to 7 and
        // destroys the content of the others.
        cells[i]->isVisible(at >= from && at <= to + 1);
    }
}

} // namespace Vek::Module::NationWar
