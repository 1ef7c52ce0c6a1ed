#pragma once
// The info panel of chests: opening one at a time, choosing how many to open in the
// use panel when a use opens more than one, and opening every chest of the pack at once.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class ChestInfo final : public Engine::CloneableComponent<ChestInfo, ItemInfoBase> {
public:
    static constexpr int kExpiredMessage = 93, kBatchUseMessage = 92;

    std::string_view TypeName() const override { return "ChestInfo"; }

    void ItemUse();
    void BatchUse();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
};

} // namespace Vek::Module::Inventory
