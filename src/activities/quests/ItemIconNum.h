#pragma once
// A reward cell: the item's picture ("Image") and "×" with the count ("Label").

#include "engine/scene/Component.h"
#include "items/core/ItemNum.h"

namespace Vek::Module::Activity {

class ItemIconNum : public Engine::CloneableComponent<ItemIconNum> {
public:
    static constexpr int kTimesText = 87;

    void SetData(Inventory::ItemNum itemNum);
    std::string_view TypeName() const override { return "ItemIconNum"; }
};

} // namespace Vek::Module::Activity
