/*
 * Answers an item's text and look from its two configuration rows, falling back to empty or zero
 * values when a row is absent. The setters pass a value to the Store hook of the derived kind and
 * then mark the sort keys stale; SortPrio rebuilds them on the next read. SetTimestamp turns a
 * server stamp into a deadline on the engine clock, which LeftTime counts down from. Listeners
 * hear of a row switch or an expiry change through NotifyChange, while the setters stay silent.
 */
#include "items/core/Item.h"

#include "items/core/ItemClock.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Inventory {

std::string Item::AssetName() const { return itemConfig ? itemConfig->icon() : std::string(); }

std::optional<int> Item::IconStyle() const {
    if (!itemTypeConfig) return std::nullopt;
    return itemTypeConfig->iconstyle();
}

int Item::InfoStyle() const { return itemTypeConfig ? itemTypeConfig->infopanel() : 0; }
int Item::Color() const { return itemConfig ? itemConfig->color() : 0; }
int Item::Price() const { return itemConfig ? itemConfig->price() : 0; }
std::string Item::Description() const { return itemConfig ? itemConfig->desc() : std::string(); }
std::string Item::Name() const { return itemConfig ? itemConfig->name() : std::string(); }
std::string Item::FullName() const { return Name(); }
int Item::ItemTypeId() const { return itemTypeConfig ? itemTypeConfig->typeId() : 0; }

int Item::TipStyle() const { return itemTypeConfig ? itemTypeConfig->tipstyle() : 0; }

std::string Item::NumName() const {
    if (!itemConfig) return {};
    // Looked up at each call: the text table may switch language.
    return Name() + Utils::Localized::Instance().Replace(kCountSeparatorText) + std::to_string(Count());
}

std::string Item::HtmlName() const {
    if (!itemConfig) return {};
    return Utils::StringUtils::AddColor(Name(), Color());
}

std::string Item::ColorNumName() const {
    if (!itemConfig) return {};
    return Utils::StringUtils::AddColor(NumName(), Color());
}

void Item::SetCount(std::int64_t count) {
    StoreCount(count);
    prioDirty = true;
}

void Item::SetPosition(std::int64_t position) {
    StorePosition(position);
    prioDirty = true;
}

// The item row must be attached before this call, because the lifetime is read from it. With stamp
// 1000, expire 10 and server time 1300, the end is 1600 and 300 seconds remain; at engine second
// 50 the deadline becomes 350.
void Item::SetTimestamp(std::uint32_t stamp) {
    StoreTimeStamp(stamp);
    prioDirty = true;
    if (!itemConfig || itemConfig->expire() == 0) return;
    const ItemClock& clock = ItemClock::Current();
    const std::uint32_t end = stamp + itemConfig->expire() * 60u;
    const std::uint32_t now = clock.serverNow();
    const std::uint32_t remaining = end > now ? end - now : 0u;
    expireTime = remaining + static_cast<std::uint32_t>(clock.engineSeconds());
}

void Item::NotifyChange() {
    if (!OnItemChange.Empty()) OnItemChange.Invoke();
}

// The row is switched before listeners are told, so they already read the new name and colour.
void Item::AlterItem(const Core::PB::ItemConfig* row) {
    itemConfig = row;
    prioDirty = true;
    NotifyChange();
}

void Item::ApplyAttrs(const std::vector<std::uint32_t>&) { prioDirty = true; }

std::uint64_t Item::SortPrio(int n) {
    if (n < 0 || n >= kSortKeys) return 0;
    // Every writer of what a key reads marks the keys, so one rebuild serves all
    // reads until the next write (the pack lists read keys at every comparison).
    if (prioDirty) {
        PrioGen();
        prioDirty = false;
    }
    return prioTable[static_cast<std::size_t>(n)];
}

// Both keys use inverted values, so an older stamp or a smaller item id gives a larger key. In key
// 4 the type's priority fills the upper 32 bits and outweighs any id; the id decides only between
// equal priorities.
void Item::PrioGen() {
    prioTable.fill(0);
    prioTable[0] = static_cast<std::uint32_t>(~TimeStamp());
    const std::uint64_t prio = itemTypeConfig ? static_cast<std::uint32_t>(itemTypeConfig->prio()) : 0u;
    prioTable[4] = (prio << 32) | static_cast<std::uint32_t>(~ItemId());
}

void Item::SetExpire(bool flag) {
    expired = flag;
    NotifyChange();
}

int Item::LeftTime() const {
    const auto now =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(ItemClock::Current().engineSeconds()));
    // The difference is taken as signed, so a passed deadline comes out negative and is cut to 0.
    const std::int32_t left = static_cast<std::int32_t>(expireTime) - now;
    return left > 0 ? left : 0;
}

} // namespace Vek::Module::Inventory
