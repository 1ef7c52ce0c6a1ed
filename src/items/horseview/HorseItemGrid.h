#pragma once
// The item grid of the horse pickers: a grid laid out with no minimum rows widens to
// one row of every item once there are more items than columns, and a change of the
// tooltip switch reaches the icons made so far without becoming the setting new icons
// take.

#include "items/core/ItemGrid.h"

namespace Vek::Module::Horse {

class HorseItemGrid : public Engine::CloneableComponent<HorseItemGrid, Inventory::ItemGrid> {
public:
    std::string_view TypeName() const override { return "HorseItemGrid"; }

    static HorseItemGrid* Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate);

    void UpdateGridPred(const std::vector<Inventory::ItemPtr>& list, const Predicate& predicate) override;
    void TooltipsEnable(bool value) override;
};

} // namespace Vek::Module::Horse
