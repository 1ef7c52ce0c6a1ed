#pragma once
// An equipment piece as the item tips read it: its battle point, grade, enhancement,
// base and enhance attributes, sockets with their jewel words, set and signet, taken
// from the piece and its rows when the tip is drawn.

#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module::Inventory {

class EquipmentItem;

class EquipmentTipsItem final : public CommonUI::EquipmentItem {
public:
    explicit EquipmentTipsItem(std::shared_ptr<Inventory::EquipmentItem> piece);

    // The piece's tip view, or null when the item is no equipment piece.
    static std::shared_ptr<CommonUI::EquipmentItem> Of(const std::shared_ptr<CommonUI::Item>& item);

    std::uint32_t Key() const override;
    std::string AssetName() const override;
    int Color() const override;
    std::int64_t Count() const override;
    // A piece's count is always one; a tip never changes it.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override;
    int TipStyle() const override;
    int ItemTypeId() const override;
    std::string FullName() const override;
    std::string HtmlName() const override;
    std::string Description() const override;
    std::int64_t Position() const override;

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

private:
    // The piece caches its totals on first read, so the tip holds it writable.
    std::shared_ptr<Inventory::EquipmentItem> piece_;
};

} // namespace Vek::Module::Inventory
