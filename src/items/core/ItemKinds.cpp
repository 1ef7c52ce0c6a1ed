/*
 * Holds the longer methods of the item kinds: how a count or hero is stored and announced, how a
 * shard describes itself, and how sort keys are packed. A PrioGen override runs its base first and
 * then replaces single slots of prioTable, so the order of those two steps matters.
 */
#include "items/core/ItemKinds.h"

#include "items/core/ItemConfigValues.h"
#include "ui/text/StringUtils.h"

#include <utility>

namespace Vek::Module::Inventory {

void StackableItem::StoreCount(std::int64_t count) {
    if (data.count == count) return;
    data.count = count;
    NotifyChange();
}

// The id is stored before the base runs, so whatever the base reads through ItemId() is already
// the new one. A null row keeps the old id.
void SeparateItem::AlterItem(const Core::PB::ItemConfig* row) {
    if (row) data.itemId = row->id();
    Item::AlterItem(row);
}

// Without a config the text is empty; without a recipe or target, or when formatting fails, the
// raw description is shown.
std::string ShardItem::Description() const {
    if (!itemConfig) return {};
    if (!assembleConfig || !targetItemConfig) return itemConfig->desc();
    const std::string target = ColoredName(*targetItemConfig);
    const auto text = Utils::StringUtils::Format(itemConfig->desc(), {assembleConfig->itemCount(), target});
    return text ? *text : itemConfig->desc();
}

std::optional<std::int64_t> ShardItem::AssembleCount() const {
    if (!assembleConfig) return std::nullopt;
    return assembleConfig->itemCount();
}

// With colour 3 and id 1000, colour becomes 12 and low 64535, so slot 2 holds 12 * 65536 + 64535 =
// 850967.
void ShardItem::PrioGen() {
    StackableItem::PrioGen();
    const std::uint32_t id = ItemId();
    const std::uint64_t colour = static_cast<std::uint32_t>(15 - Color());
    const std::uint64_t count = static_cast<std::uint64_t>(Count());
    const std::uint64_t low = static_cast<std::uint32_t>(0xFFFFu - id);
    prioTable[1] = low;
    prioTable[2] = (colour << 16) | low;
    // Count and colour share bits 16 to 47 on purpose: the table's order relies on it.
    prioTable[5] = ((0xFFFFFFFFull - count) << 16) | (colour << 16) | id;
    // A shard with enough pieces, or with no recipe, lacks bit 60 and so gets a smaller key than
    // one that is short.
    const bool shortOfPieces = assembleConfig && Count() < assembleConfig->itemCount();
    const std::uint64_t assemble = (shortOfPieces ? 1ull << 60 : 0ull) | (colour << 48) | low;
    prioTable[10] = prioTable[11] = prioTable[16] = assemble;
}

void CurrencyItem::StoreCount(std::int64_t count) {
    count_ = count;
    NotifyChange();
}

// The keys are marked stale before the watchers are told, so a watcher that sorts at once does not
// use the old hero's keys.
void AdapterHeroItem::Hero(std::shared_ptr<HeroInfo> hero) {
    hero_ = std::move(hero);
    prioDirty = true;
    NotifyChange();
}

// Potential 2, star colour 3 and star count 4 give 0x02340000, with the item id or-ed in below.
void AdapterHeroItem::PrioGen() {
    HeroItem::PrioGen();
    const auto word = static_cast<std::int32_t>((static_cast<std::uint32_t>(Potential()) << 24) |
                                                (static_cast<std::uint32_t>(StarColor()) << 20) |
                                                (static_cast<std::uint32_t>(StarCount()) << 16));
    prioTable[9] = static_cast<std::uint64_t>(static_cast<std::int64_t>(word)) | ItemId();
}

bool IsPlaceholder(const Item* item) {
    return item == nullptr || dynamic_cast<const ItemFake*>(item) != nullptr;
}

} // namespace Vek::Module::Inventory
