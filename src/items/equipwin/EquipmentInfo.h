#pragma once
// The bag's information panel of a piece of equipment: its battle points, grade and
// description, and the buttons to its sources and to melting.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class EquipmentInfo final : public Engine::CloneableComponent<EquipmentInfo, ItemInfoBase> {
public:
    static constexpr int STR_GRADE = 467, kBreakMenu = 79;
    // The battle points' caption sits this far right of the number.
    static constexpr float kCaptionGap = 10.f;

    EquipmentInfo() = default;
    EquipmentInfo(const EquipmentInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipmentInfo"; }

    void ItemGet();
    void Melt();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
};

} // namespace Vek::Module::Inventory
