/*
 * Derives a horse soul's level, attribute and pack sort keys from its attribute word and its table
 * row. ApplyAttrs, AlterItem and the maker all go through SetSoulProp, which keeps props in line
 * with the level.
 */
#include "items/horses/HorseSoulItem.h"

#include "items/core/PackSortType.h"
#include "items/horses/HorseTipsItem.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

namespace Vek::Module::Horse {
namespace {

// Sign-extends the key: 0x80000000 becomes 0xFFFFFFFF80000000, while smaller keys keep their
// value.
std::uint64_t SoulWidened(std::uint32_t key) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(key)));
}

} // namespace

// With ten attributes, level 9 is not the top and level 10 is. Without a row the limit is 0.
bool HorseSoulItem::isTopLevel() const {
    const std::size_t levels = horseSoulConfig ? horseSoulConfig->propArr.size() : 0u;
    return level_ >= static_cast<int>(levels);
}

int HorseSoulItem::SoulType() const { return itemTypeConfig ? itemTypeConfig->info() - kSoulTypeBase : 0; }

std::optional<std::vector<CommonUI::Prop>> HorseSoulItem::Props() const {
    if (props.empty()) return std::nullopt;
    return HorsePropRows(props);
}

std::shared_ptr<Props::Prop> HorseSoulItem::propEx() const {
    return horseSoulConfig ? Props::PropStatic::ToProp(horseSoulConfig->propExint()) : nullptr;
}

void HorseSoulItem::ApplyAttrs(const std::vector<std::uint32_t>& attrs) {
    Item::ApplyAttrs(attrs);
    if (attrs.empty()) return;
    // For 0x05000064 the level is 5 and the experience 100.
    level_ = static_cast<std::int32_t>(attrs[0]) >> 24;
    experiments = static_cast<int>(attrs[0] & 0xFFFFFFu);
    SetSoulProp(-1);
}

void HorseSoulItem::SetSoulProp(int soulLevel) {
    // Stored before the row is checked, so a soul without a row still remembers its level.
    if (soulLevel != -1) level_ = soulLevel;
    if (!horseSoulConfig) return;
    const auto levels = static_cast<int>(horseSoulConfig->propArr.size());
    if (level_ < 1 || level_ > levels) return;
    // Levels count from 1 and the array from 0; assign replaces the old attribute, so props never
    // holds more than one.
    auto prop = Props::PropStatic::ToProp(horseSoulConfig->propArr[static_cast<std::size_t>(level_ - 1)]);
    props.assign(1, std::move(prop));
}

void HorseSoulItem::AlterItem(const Core::PB::ItemConfig* row) {
    if (row) {
        horseSoulConfig = soulConfigs ? (*soulConfigs)[static_cast<std::int32_t>(row->id())] : nullptr;
        data.itemId = row->id();
    }
    // The same level can carry another attribute in the new row. This runs before the base class,
    // which then finds the new id.
    SetSoulProp(level_);
    Item::AlterItem(row);
}

void HorseSoulItem::PrioGen() {
    Item::PrioGen();
    const auto colour = static_cast<std::uint32_t>(Color());
    // Inverted, so a higher level gives a smaller key within a colour. Colour 5, level 3 and id
    // 1000 give 0x0AFC03E8 for Pack_Soul and 0x05FC03E8 for Pack_Soul_Enhance.
    const std::uint32_t level = 255u - static_cast<std::uint32_t>(level_);
    const std::uint32_t id = ItemId();
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_Soul)] =
        SoulWidened((15u - colour) << 24 | level << 16 | id);
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_Soul_Enhance)] =
        SoulWidened(colour << 24 | level << 16 | id);
}

} // namespace Vek::Module::Horse
