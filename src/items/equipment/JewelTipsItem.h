#pragma once
// A jewel as the item tips read it: its level, base attributes and promotion slots,
// taken from the jewel and its rows when the tip is drawn.

#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module::Inventory {

class JewelItem;

class JewelTipsItem final : public CommonUI::JewelItem {
public:
    explicit JewelTipsItem(std::shared_ptr<Inventory::JewelItem> jewel);

    // The jewel's tip view, or null when the item is no jewel.
    static std::shared_ptr<CommonUI::JewelItem> Of(const std::shared_ptr<CommonUI::Item>& item);

    std::uint32_t Key() const override;
    std::string AssetName() const override;
    int Color() const override;
    std::int64_t Count() const override;
    // A jewel's count is always one; a tip never changes it.
    void SetCount(std::int64_t) override {}
    std::optional<int> IconStyle() const override;
    int TipStyle() const override;
    int ItemTypeId() const override;
    std::string FullName() const override;
    std::string HtmlName() const override;
    std::string Description() const override;
    std::int64_t Position() const override;

    int Level() const override;
    int CraftStar() const override;
    int CraftColor() const override;
    std::vector<CommonUI::Prop> BaseProp() const override;
    std::vector<CommonUI::Prop> TotalPromotedProps() const override;
    std::vector<bool> PromotedPropOpened() const override;
    int SignPromotProp() const override;

private:
    // The jewel caches its attributes on first read, so the tip holds it writable.
    std::shared_ptr<Inventory::JewelItem> jewel_;
};

} // namespace Vek::Module::Inventory
