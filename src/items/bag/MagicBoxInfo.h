#pragma once
// The info panel of magic boxes: a box opens at once, lets the player pick a hero or
// a candidate item, or, when several are held, asks how many in the use panel; which
// of these its type row's info decides.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class MagicBoxInfo final : public Engine::CloneableComponent<MagicBoxInfo, ItemInfoBase> {
public:
    static constexpr int kExpiredMessage = 93;

    std::string_view TypeName() const override { return "MagicBoxInfo"; }

    void ItemUse();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
};

} // namespace Vek::Module::Inventory
