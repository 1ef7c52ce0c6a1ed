#pragma once
// The attribute page of an accessory in the equipment window: its picture and name, its
// main attribute, the row's other attributes and its jewel sockets, laid out by the
// number the row opens. A socket click goes to the window, which mounts or shows jewels.

#include "items/equipwin/BaseEquipPage.h"

#include <array>

namespace Vek::Module::Inventory {

class JewelMainIcon;

class AccessoryProp : public Engine::CloneableComponent<AccessoryProp, BaseEquipPage> {
public:
    static constexpr int STR_ENHANCE = 462;
    static constexpr int kSockets = 6, kRows = 4;

    AccessoryProp() { hasJewel = true; }
    AccessoryProp(const AccessoryProp& other) : CloneableComponent(other) { hasJewel = true; }
    std::string_view TypeName() const override { return "AccessoryProp"; }

    using BaseEquipPage::Source;
    using BaseEquipPage::State;
    void Source(ItemPtr item) override;
    void State(const IEquipState* value) override;
    void UpdateData() override;
    void UpdateWithCheckJewel() override { UpdateData(); }
    void OnAlter() override;
    void UpdateView();
    void UpdateJewelCount(int open);

protected:
    void Awake() override;

private:
    bool CheckSource();

    std::array<JewelMainIcon*, kSockets> jewelIcons_{};
};

} // namespace Vek::Module::Inventory
