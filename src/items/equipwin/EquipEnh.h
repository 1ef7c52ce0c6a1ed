#pragma once
// The enhance page: the worn piece's level now and after the next step with the first
// enhance attribute of each, the silver of one step, and the one-level and ten-level
// buttons. When the piece's level rises while it is shown, the attribute gains of each
// level gained float up over its picture.

#include "items/equipwin/BaseEquipPage.h"
#include "items/equipwin/EquipRules.h"

#include <vector>

namespace Vek::Module::Inventory {

class EquipmentItem;
class UIHuDTween;

class EquipEnh : public Engine::CloneableComponent<EquipEnh, BaseEquipPage> {
public:
    static constexpr int STR_OWN = 469;
    static constexpr const char* kEnhanceSound = "audio_equip_enhance";

    EquipEnh() = default;
    EquipEnh(const EquipEnh& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipEnh"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void OnAlter() override;
    void Refresh();
    void Enhance();
    void AutoEnhance();
    // The sum of the piece's current enhance attributes, truncated.
    static unsigned EnhanceBattlePoint(EquipmentItem* item);
    int EnhCache() const { return enhCache_; }
    // The texts floated by the last refresh.
    const std::vector<EquipRules::FloatText>& LastFloats() const { return lastFloats_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateView();
    void Send(bool tenLevels);
    void HideEffects();
    // The enhance attributes of level `level` of the piece, scaled as the piece scales them.
    static EquipRules::PropList LevelProps(const EquipmentItem& item, int level);

    UIHuDTween* hud_ = nullptr;
    int enhCache_ = -1;
    std::vector<EquipRules::FloatText> lastFloats_;
};

} // namespace Vek::Module::Inventory
