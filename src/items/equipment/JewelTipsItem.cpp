/*
 * Shows a jewel to the item tips by forwarding to the wrapped jewel at each call, with its
 * attributes turned into name and value text rows. Of makes the view from a general item.
 */
#include "items/equipment/JewelTipsItem.h"

#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"

namespace Vek::Module::Inventory {
namespace {

// Null entries are skipped, so the result can be shorter than the input.
std::vector<CommonUI::Prop> Rows(const std::vector<PropPtr>& props) {
    std::vector<CommonUI::Prop> rows;
    for (const PropPtr& prop : props)
        if (prop) rows.push_back({prop->Name(), prop->ValueStr()});
    return rows;
}

} // namespace

JewelTipsItem::JewelTipsItem(std::shared_ptr<Inventory::JewelItem> jewel) : TipsItemOf(std::move(jewel)) {}

std::shared_ptr<CommonUI::JewelItem> JewelTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item) {
    // A null item and an item of another kind both end as null here.
    auto jewel = std::dynamic_pointer_cast<Inventory::JewelItem>(item);
    if (!jewel) return nullptr;
    return std::make_shared<JewelTipsItem>(std::move(jewel));
}

int JewelTipsItem::Level() const { return shown_->Level(); }
int JewelTipsItem::CraftStar() const { return shown_->CraftStar(); }
int JewelTipsItem::CraftColor() const { return shown_->CraftColor(); }

std::vector<CommonUI::Prop> JewelTipsItem::BaseProp() const {
    // The jewel answers with a pointer that may be null; the tip then gets an empty list.
    const std::vector<PropPtr>* props = shown_->BaseProp();
    return props ? Rows(*props) : std::vector<CommonUI::Prop>{};
}

std::vector<CommonUI::Prop> JewelTipsItem::TotalPromotedProps() const {
    return Rows(shown_->TotalPromotedProps());
}

std::vector<bool> JewelTipsItem::PromotedPropOpened() const {
    // Kept in one local so that both iterators below belong to the same sequence.
    const Inventory::JewelItem::Flags opened = shown_->PromotedPropOpened();
    return std::vector<bool>(opened.begin(), opened.end());
}

int JewelTipsItem::SignPromotProp() const { return shown_->SignPromotProp(); }

} // namespace Vek::Module::Inventory
