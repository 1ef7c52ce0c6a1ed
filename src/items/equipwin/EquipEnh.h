#pragma once
// The enhance page: the worn piece's level now and after the next step with the first
// enhance attribute of each, the silver of one step, and the one-level and ten-level
// buttons. When the piece's level rises while it is shown, the attribute gains of each
// level gained float up over its picture.

#include "items/equipwin/EnhancePage.h"

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class EquipmentItem;

class EquipEnh : public Engine::CloneableComponent<EquipEnh, EnhancePage> {
public:
    static constexpr int STR_OWN = 469;
    static constexpr std::uint32_t kCostItem = 20002;

    EquipEnh() = default;
    EquipEnh(const EquipEnh& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipEnh"; }

    using BaseEquipPage::Source;
    void Source(ItemPtr item) override;
    void UpdateData() override;
    void Refresh();
    // The sum of the piece's current enhance attributes, truncated.
    static unsigned EnhanceBattlePoint(EquipmentItem* item);

protected:
    void Awake() override;
    bool Request(bool tenLevels) override;

private:
    void UpdateView();
    // The enhance attributes of level `level` of the piece, scaled as the piece scales them.
    static EquipRules::PropList LevelProps(const EquipmentItem& item, int level);

    int enhCache_ = -1;
    ItemPtr itemShow_;
    Engine::Ref<Engine::UILabel> equipLabel_, nameLabel_, preLevel_, postLevel_, prePropText_, prePropValue_,
        postPropText_, postPropValue_, currency_;
    // The block of a worn piece and the text shown over an empty slot.
    Engine::Ref<Engine::GameObject> armedGroup_, unarmedGroup_;
};

} // namespace Vek::Module::Inventory
