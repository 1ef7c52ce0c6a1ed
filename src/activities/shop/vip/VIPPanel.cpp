#include "activities/shop/vip/VIPPanel.h"

#include "activities/shop/vip/VIPTopupCell.h"
#include "activities/shop/vip/VipService.h"
#include "activities/shop/vip/VipSignal.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Vek::Module::Vip {

void VIPPanel::Awake() {
    if (!service) service = VipService::instance;
    OnDeferShow.Add([this] { FillTopupCells(); });
    updateListener_ = VipSignal::topupUpdateSignal.AddListener([this](bool) {
        for (VIPTopupCell* cell : cells_) cell->UpdateView();
    });
    Window::Awake();
}

void VIPPanel::OnDestroy() {
    VipSignal::topupUpdateSignal.RemoveListener(updateListener_);
    Window::OnDestroy();
}

void VIPPanel::FillTopupCells() {
    Engine::GameObject* grid = GetGameObject()->FindChild("Grid");
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild("TopupCell");
    TopupConfigSet* table = service ? service->TopupConfigSet_() : nullptr;
    if (!grid || !cellTemplate || !table) return;
    for (VIPTopupCell* cell : cells_) Engine::Object::Destroy(cell->GetGameObject());
    cells_.clear();
    std::vector<const TopupConfig*> rows;
    for (const TopupConfig& row : table->Values()) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TopupConfig* a, const TopupConfig* b) { return a->price() > b->price(); });
    float y = 0;
    for (const TopupConfig* row : rows) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, grid);
        copy->SetName(std::to_string(row->itemId()));
        copy->SetLocalPosition({0, y, 0});
        copy->SetActive(true);
        y -= 60;
        auto* cell = copy->GetComponent<VIPTopupCell>();
        if (!cell) continue;
        cell->service = service;
        cell->Conf(row);
        cell->UpdateView();
        cells_.push_back(cell);
    }
}

} // namespace Vek::Module::Vip
