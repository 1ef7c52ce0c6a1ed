/*
 * Builds the rows of the statistics window from two hooks, one giving the registered units and one
 * a unit's value for a figure. Awake finds the holders and row templates and wires the buttons,
 * and Start opens the first tab. Changing tabs goes through restTab, which empties the holders
 * before the rows are made anew, so rows of two figures never mix. Hiding the window empties the
 * holders as well.
 */
#include "battle/results/BattleResultDataView.h"

#include "battle/results/BattleResultDataItem.h"
#include "battle/results/BattleStatistics.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "ui/framework/MenuManager.h"

#include <string>

namespace Vek::Module::Battle {

namespace {
constexpr int kTabs = 3;
} // namespace

Core::Hook<BattleStatistics::Units()> BattleResultDataView::units{"BattleResultDataView.units"};
Core::Hook<std::int64_t(int, int)> BattleResultDataView::valueOf{"BattleResultDataView.valueOf"};

void BattleResultDataView::Awake() {
    Engine::GameObject* self = GetGameObject();
    pve = self->FindChild(kPvePath);
    pvp = self->FindChild(kPvpPath);
    scrollPVE = self->FindChild(kScrollPvePath);
    scrollMine = self->FindChild(kScrollMinePath);
    scrollEnemy = self->FindChild(kScrollEnemyPath);
    prefabPVE = self->FindChild(kPrefabPvePath);
    prefabPVPMine = self->FindChild(kPrefabMinePath);
    prefabPVPEnemy = self->FindChild(kPrefabEnemyPath);
    // The templates stay hidden; their copies are switched on one by one as the rows are made.
    for (Engine::GameObject* prefab : {prefabPVE, prefabPVPMine, prefabPVPEnemy})
        if (prefab != nullptr) prefab->SetActive(false);
    // Tab0, Tab1 and Tab2 pass their own number on, which later serves as the kind given to
    // valueOf, so the order of the buttons has to match the order of the kinds. A missing button
    // is skipped.
    for (int tab = 0; tab < kTabs; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { restTab(tab); }, this, "restTab"};
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) {
                                                            if (menuManager != nullptr)
                                                                menuManager->CloseMenu(kMenuId);
                                                        },
                                                        this, "Close"};
    Window::Awake();
}

void BattleResultDataView::Start() {
    Window::Start();
    restTab(0);
}

void BattleResultDataView::Hide() {
    Window::Hide();
    destroyCell();
}

void BattleResultDataView::restTab(int tab) {
    curtab = tab;
    destroyCell();
    UpdateBattleResultDataList(tab);
}

void BattleResultDataView::destroyCell() {
    for (Engine::GameObject* holder : {scrollPVE, scrollMine, scrollEnemy})
        if (holder != nullptr)
            for (Engine::GameObject* child : holder->Children()) Engine::Object::Destroy(child);
}

// Expects emptied holders, since it only adds rows. With no units or no value hook it returns
// early, leaving the list empty and both layouts as they were.
void BattleResultDataView::UpdateBattleResultDataList(int type) {
    const BattleStatistics::Units registered = units ? units() : BattleStatistics::Units{};
    if (registered.empty() || !valueOf) return;
    // A single registered entry selects the PVE layout; two or more select the PVP one, where side
    // 0 goes to the own list and any other side to the enemy list.
    const bool oneSide = registered.size() == 1;
    if (pve != nullptr) pve->SetActive(oneSide);
    if (pvp != nullptr) pvp->SetActive(!oneSide);
    const std::vector<BattleStatistics::Row> rows =
        BattleStatistics::Rows(registered, [type](int id) { return valueOf(id, type); });
    for (const BattleStatistics::Row& row : rows) {
        Engine::GameObject* holder = oneSide ? scrollPVE : row.side != 0 ? scrollEnemy : scrollMine;
        Engine::GameObject* prefab = oneSide ? prefabPVE : row.side != 0 ? prefabPVPEnemy : prefabPVPMine;
        if (holder == nullptr || prefab == nullptr) continue;
        Engine::GameObject* item = Engine::Object::Instantiate(*prefab, holder);
        // The holders are laid out for the window's own row coordinates, centred on it.
        item->SetLocalPosition({row.x - (oneSide ? 378.f : 273.f), row.y, 0.f});
        // Switched on first, so that the row has found its parts when it is filled.
        item->SetActive(true);
        if (auto* cell = item->GetComponent<BattleResultDataItem>())
            cell->Init(row.hero.get(), row.name, row.kind, row.total, row.value);
    }
}

} // namespace Vek::Module::Battle
