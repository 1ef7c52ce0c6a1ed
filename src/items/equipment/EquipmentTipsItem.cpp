/*
 * Shows an equipment piece to the item tips by forwarding each question to the wrapped piece at
 * the moment it is asked. Of makes the view from a general item, and attributes become name and
 * value text rows through AddRow. Numbers are clamped where the tip's type or the socket count
 * sets a limit.
 */
#include "items/equipment/EquipmentTipsItem.h"

#include "items/equipment/EquipmentItem.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

// Drops a null attribute, so a handle that yields none leaves no blank row in the tip.
void AddRow(std::vector<CommonUI::Prop>& rows, const PropPtr& prop) {
    if (prop) rows.push_back({prop->Name(), prop->ValueStr()});
}

} // namespace

EquipmentTipsItem::EquipmentTipsItem(std::shared_ptr<Inventory::EquipmentItem> piece)
    : TipsItemOf(std::move(piece)) {}

std::shared_ptr<CommonUI::EquipmentItem> EquipmentTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item) {
    // The cast gives null both for a null item and for an item of another kind, so one test covers
    // both.
    auto piece = std::dynamic_pointer_cast<Inventory::EquipmentItem>(item);
    if (!piece) return nullptr;
    return std::make_shared<EquipmentTipsItem>(std::move(piece));
}

int EquipmentTipsItem::Enhance() const { return shown_->Enhance(); }
std::int64_t EquipmentTipsItem::FakeCount() const { return shown_->FakeCount; }
std::uint64_t EquipmentTipsItem::BattlePoint() const {
    // The clamp has to come before the cast: a negative value such as -1 would otherwise wrap to
    // the largest 64-bit number.
    return static_cast<std::uint64_t>(std::max(0, shown_->BattlePoint()));
}
int EquipmentTipsItem::EquipGrade() const { return shown_->EquipGrade(); }

std::vector<CommonUI::Prop> EquipmentTipsItem::BaseProp() const {
    std::vector<CommonUI::Prop> rows;
    // A piece without base attributes gives an empty list.
    if (shown_->baseProp)
        for (const std::int32_t handle : shown_->baseProp->props)
            AddRow(rows, Props::PropStatic::ToProp(handle));
    return rows;
}

std::vector<CommonUI::Prop> EquipmentTipsItem::EnhanceProp() const {
    std::vector<CommonUI::Prop> rows;
    for (const PropPtr& prop : shown_->EnhanceProp()) AddRow(rows, prop);
    return rows;
}

int EquipmentTipsItem::EquipSocket() const { return shown_->EquipSocket(); }

std::vector<std::uint64_t> EquipmentTipsItem::JewelDetails() const {
    const auto words = shown_->JewelDetails();
    // Shows no more jewel words than the piece has sockets: six words and three sockets give the
    // first three. A negative socket count is taken as 0, since the cast to size_t would make it
    // huge and let all words through.
    const auto n = std::min(words.size(), static_cast<std::size_t>(std::max(0, EquipSocket())));
    return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Set id 0 stands for no set, the same reading HeroEquipSet uses, so a piece without an item row
// shows none.
int EquipmentTipsItem::SetId() const { return shown_->itemConfig ? shown_->itemConfig->setId() : 0; }
int EquipmentTipsItem::SetPos() const { return shown_->itemConfig ? shown_->itemConfig->setPos() : 0; }
int EquipmentTipsItem::signetLevel() const { return shown_->SignetLevel(); }
int EquipmentTipsItem::signetType() const { return shown_->SignetType(); }

} // namespace Vek::Module::Inventory
