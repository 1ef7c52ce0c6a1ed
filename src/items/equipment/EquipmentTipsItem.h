#pragma once
// An equipment piece as the item tips read it: its battle point, grade, enhancement,
// base and enhance attributes, sockets with their jewel words, set and signet, taken
// from the piece and its rows when the tip is drawn.

#include "items/core/TipsItemOf.h"
#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module::Inventory {

class EquipmentItem;

class EquipmentTipsItem final : public TipsItemOf<CommonUI::EquipmentItem, Inventory::EquipmentItem> {
public:
    explicit EquipmentTipsItem(std::shared_ptr<Inventory::EquipmentItem> piece);

    // The piece's tip view, or null when the item is no equipment piece.
    static std::shared_ptr<CommonUI::EquipmentItem> Of(const std::shared_ptr<CommonUI::Item>& item);

    int Enhance() const override;
    std::int64_t FakeCount() const override;
    std::uint64_t BattlePoint() const override;
    int EquipGrade() const override;
    std::vector<CommonUI::Prop> BaseProp() const override;
    std::vector<CommonUI::Prop> EnhanceProp() const override;
    int EquipSocket() const override;
    std::vector<std::uint64_t> JewelDetails() const override;
    int SetId() const override;
    int SetPos() const override;
    int signetLevel() const override;
    int signetType() const override;
};

} // namespace Vek::Module::Inventory
