#pragma once
// A jewel as the item tips read it: its level, base attributes and promotion slots,
// taken from the jewel and its rows when the tip is drawn.

#include "items/core/TipsItemOf.h"
#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module::Inventory {

class JewelItem;

class JewelTipsItem final : public TipsItemOf<CommonUI::JewelItem, Inventory::JewelItem> {
public:
    explicit JewelTipsItem(std::shared_ptr<Inventory::JewelItem> jewel);

    // The jewel's tip view, or null when the item is no jewel.
    static std::shared_ptr<CommonUI::JewelItem> Of(const std::shared_ptr<CommonUI::Item>& item);

    int Level() const override;
    int CraftStar() const override;
    int CraftColor() const override;
    std::vector<CommonUI::Prop> BaseProp() const override;
    std::vector<CommonUI::Prop> TotalPromotedProps() const override;
    std::vector<bool> PromotedPropOpened() const override;
    int SignPromotProp() const override;
};

} // namespace Vek::Module::Inventory
