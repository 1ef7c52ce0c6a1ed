/*
 * Widens the grid for long lists before the base lays them out, and passes a tooltip switch to the
 * icons already made.
 */
#include "items/horseview/HorseItemGrid.h"

#include "engine/scene/GameObject.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Horse {

HorseItemGrid* HorseItemGrid::Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate) {
    return static_cast<HorseItemGrid*>(ItemGrid::Build(
        clip, iconTemplate,
        [](Engine::GameObject& node) -> ItemGrid* { return node.AddComponent<HorseItemGrid>(); }));
}

void HorseItemGrid::UpdateGridPred(const std::vector<Inventory::ItemPtr>& list, const Predicate& predicate) {
    const int n = static_cast<int>(list.size());
    // The full list is counted before the predicate filters it: 7 items over 5 columns give 7
    // columns.
    if (minRows == 0 && n > columns) {
        columns = n;
        RebuildPool();
    }
    ItemGrid::UpdateGridPred(list, predicate);
}

void HorseItemGrid::TooltipsEnable(bool value) {
    if (value == tooltipsEnable) return;
    for (CommonUI::ItemIcon* icon : Icons()) icon->ToolTipsEnable(value);
}

} // namespace Vek::Module::Horse
