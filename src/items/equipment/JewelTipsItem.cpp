#include "items/equipment/JewelTipsItem.h"

#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"

namespace Vek::Module::Inventory {
namespace {

std::vector<CommonUI::Prop> Rows(const std::vector<PropPtr>& props) {
    std::vector<CommonUI::Prop> rows;
    for (const PropPtr& prop : props)
        if (prop) rows.push_back({prop->Name(), prop->ValueStr()});
    return rows;
}

} // namespace

JewelTipsItem::JewelTipsItem(std::shared_ptr<Inventory::JewelItem> jewel) : jewel_(std::move(jewel)) {}

std::shared_ptr<CommonUI::JewelItem> JewelTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item) {
    auto jewel = std::dynamic_pointer_cast<Inventory::JewelItem>(item);
    if (!jewel) return nullptr;
    return std::make_shared<JewelTipsItem>(std::move(jewel));
}

std::uint32_t JewelTipsItem::Key() const { return jewel_->Key(); }
std::string JewelTipsItem::AssetName() const { return jewel_->AssetName(); }
int JewelTipsItem::Color() const { return jewel_->Color(); }
std::int64_t JewelTipsItem::Count() const { return jewel_->Count(); }
std::optional<int> JewelTipsItem::IconStyle() const { return jewel_->IconStyle(); }
int JewelTipsItem::TipStyle() const { return jewel_->TipStyle(); }
int JewelTipsItem::ItemTypeId() const { return jewel_->ItemTypeId(); }
std::string JewelTipsItem::FullName() const { return jewel_->FullName(); }
std::string JewelTipsItem::HtmlName() const { return jewel_->HtmlName(); }
std::string JewelTipsItem::Description() const { return jewel_->Description(); }
std::int64_t JewelTipsItem::Position() const { return jewel_->Position(); }

int JewelTipsItem::Level() const { return jewel_->Level(); }
int JewelTipsItem::CraftStar() const { return jewel_->CraftStar(); }
int JewelTipsItem::CraftColor() const { return jewel_->CraftColor(); }

std::vector<CommonUI::Prop> JewelTipsItem::BaseProp() const {
    const std::vector<PropPtr>* props = jewel_->BaseProp();
    return props ? Rows(*props) : std::vector<CommonUI::Prop>{};
}

std::vector<CommonUI::Prop> JewelTipsItem::TotalPromotedProps() const {
    return Rows(jewel_->TotalPromotedProps());
}

std::vector<bool> JewelTipsItem::PromotedPropOpened() const {
    const Inventory::JewelItem::Flags opened = jewel_->PromotedPropOpened();
    return std::vector<bool>(opened.begin(), opened.end());
}

int JewelTipsItem::SignPromotProp() const { return jewel_->SignPromotProp(); }

} // namespace Vek::Module::Inventory
