#include "items/equipment/EquipmentTipsItem.h"

#include "items/equipment/EquipmentItem.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

void AddRow(std::vector<CommonUI::Prop>& rows, const PropPtr& prop) {
    if (prop) rows.push_back({prop->Name(), prop->ValueStr()});
}

} // namespace

EquipmentTipsItem::EquipmentTipsItem(std::shared_ptr<Inventory::EquipmentItem> piece)
    : piece_(std::move(piece)) {}

std::shared_ptr<CommonUI::EquipmentItem> EquipmentTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item) {
    auto piece = std::dynamic_pointer_cast<Inventory::EquipmentItem>(item);
    if (!piece) return nullptr;
    return std::make_shared<EquipmentTipsItem>(std::move(piece));
}

std::uint32_t EquipmentTipsItem::Key() const { return piece_->Key(); }
std::string EquipmentTipsItem::AssetName() const { return piece_->AssetName(); }
int EquipmentTipsItem::Color() const { return piece_->Color(); }
std::int64_t EquipmentTipsItem::Count() const { return piece_->Count(); }
std::optional<int> EquipmentTipsItem::IconStyle() const { return piece_->IconStyle(); }
int EquipmentTipsItem::TipStyle() const { return piece_->TipStyle(); }
int EquipmentTipsItem::ItemTypeId() const { return piece_->ItemTypeId(); }
std::string EquipmentTipsItem::FullName() const { return piece_->FullName(); }
std::string EquipmentTipsItem::HtmlName() const { return piece_->HtmlName(); }
std::string EquipmentTipsItem::Description() const { return piece_->Description(); }
std::int64_t EquipmentTipsItem::Position() const { return piece_->Position(); }

int EquipmentTipsItem::Enhance() const { return piece_->Enhance(); }
std::int64_t EquipmentTipsItem::FakeCount() const { return piece_->Count(); }
std::uint64_t EquipmentTipsItem::BattlePoint() const {
    return static_cast<std::uint64_t>(std::max(0, piece_->BattlePoint()));
}
int EquipmentTipsItem::EquipGrade() const { return piece_->EquipGrade(); }

std::vector<CommonUI::Prop> EquipmentTipsItem::BaseProp() const {
    std::vector<CommonUI::Prop> rows;
    if (piece_->baseProp)
        for (const std::int32_t handle : piece_->baseProp->props)
            AddRow(rows, Props::PropStatic::ToProp(handle));
    return rows;
}

std::vector<CommonUI::Prop> EquipmentTipsItem::EnhanceProp() const {
    std::vector<CommonUI::Prop> rows;
    for (const PropPtr& prop : piece_->EnhanceProp()) AddRow(rows, prop);
    return rows;
}

int EquipmentTipsItem::EquipSocket() const { return piece_->EquipSocket(); }

std::vector<std::uint64_t> EquipmentTipsItem::JewelDetails() const {
    const auto words = piece_->JewelDetails();
    const auto n = std::min(words.size(), static_cast<std::size_t>(std::max(0, EquipSocket())));
    return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n)};
}

int EquipmentTipsItem::SetId() const { return piece_->itemConfig ? piece_->itemConfig->setId() : 0; }
int EquipmentTipsItem::SetPos() const { return piece_->itemConfig ? piece_->itemConfig->setPos() : 0; }
int EquipmentTipsItem::signetLevel() const { return piece_->SignetLevel(); }
int EquipmentTipsItem::signetType() const { return piece_->SignetType(); }

} // namespace Vek::Module::Inventory
