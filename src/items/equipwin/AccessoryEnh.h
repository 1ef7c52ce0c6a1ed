#pragma once
// The enhancement page of an accessory: its level now and next with the row's attributes
// beside the next row's, the cost items of one step, and the one-step and ten-step
// buttons. A step into a new grade shows both rows whole and waits until the fighting
// team's accessories have caught up. When the level rises the gains float up; entering a
// new grade first shows the accessory in the item-get window.

#include "items/accessories/AccessoryTableRows.h"
#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EquipRules.h"

#include <vector>

namespace Vek::Module::Inventory {

class AccessoryItem;
class UIHuDTween;

class AccessoryEnh : public Engine::CloneableComponent<AccessoryEnh, BaseEquipPage> {
public:
    static constexpr int kCells = 4, kCostCells = 3;
    static constexpr int kMaterialShortMessage = 5, kItemGetMenu = 80;
    static constexpr float kGradeStepDelay = 0.8f;
    static constexpr const char* kEnhanceSound = "audio_equip_enhance";

    AccessoryEnh() = default;
    AccessoryEnh(const AccessoryEnh& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AccessoryEnh"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void OnAlter() override;
    void Refresh();
    void Enhance();
    void AutoEnhance();
    bool checkEnhance(const AccessoryItem& accessory) const;
    void UpdateView(AccessoryItem* accessory);
    void huDTweenChange(const AccessoryConfig* row);
    const std::vector<EquipRules::FloatText>& LastFloats() const { return lastFloats_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Send(int count);
    void HideEffects();
    void ShowCells(const std::string& block, const std::string& cells, const AccessoryConfig* row,
                   std::size_t from);
    void HideCells(const std::string& block, const std::string& cells);
    void ShowCosts(const std::string& block, const AccessoryConfig& row);

    UIHuDTween* hud_ = nullptr;
    const AccessoryConfig* catchConfig_ = nullptr;
    std::vector<EquipRules::FloatText> lastFloats_;
};

} // namespace Vek::Module::Inventory
