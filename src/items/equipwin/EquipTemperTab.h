#pragma once
// The temper page of the equipment window: the piece's picture, name and battle point and
// its current refine attributes with their top marks. A piece of grade 6 or more that
// was never tempered offers the opening; lower grades say they cannot be tempered.

#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EquipTemperedProp.h"

namespace Vek::Module::Inventory {

class EquipTemperTab : public Engine::CloneableComponent<EquipTemperTab, BaseEquipPage> {
public:
    static constexpr int kTemperedGrade = 6;
    static constexpr int kOpeningsConst = 655, kOpeningItemConst = 657;
    static constexpr int kOpeningsUsedMessage = 771;
    static constexpr int kOpenTemperMenu = 116, kTemperMenu = 115, kMeltMenu = 793;
    static constexpr int kBattlePointCentre = 202;

    EquipTemperTab() = default;
    EquipTemperTab(const EquipTemperTab& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipTemperTab"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void OnAlter() override;
    void UpdateView();
    void OnOpenTemper();
    void OnTempered();
    void OnMelt();

    const TemperRows& Props() const { return props_; }

protected:
    void Awake() override;

private:
    void PlaceBattlePoint();

    Engine::Ref<Engine::GameObject> btnTemper_;
    TemperRows props_;
};

} // namespace Vek::Module::Inventory
