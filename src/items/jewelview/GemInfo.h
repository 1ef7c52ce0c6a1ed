#pragma once
// The bag's info panel of a jewel: its description, its experience bar, and buttons
// to the item sources and to the equipment window.

#include "items/bag/ItemInfoBase.h"

namespace Vek::Module::Inventory {

class GemInfo : public Engine::CloneableComponent<GemInfo, ItemInfoBase> {
public:
    static constexpr int kEquipmentMenu = 36, STR_ALREADY_FULL_LEVEL = 36;

    GemInfo() = default;
    GemInfo(const GemInfo& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemInfo"; }

    void Resource();
    void Mount();

protected:
    void Awake() override;
    void InitView() override;
    void UpdateView() override;
};

void RegisterJewelViewTemplateComponents();

} // namespace Vek::Module::Inventory
