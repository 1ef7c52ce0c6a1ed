/*
 * Holds the decoded recipe rows and finds an item's rows through a map from item id to first row
 * index. Bytes arrive through ParseBinary or through the asset callback of Load, and both end in
 * ParseBytes, which replaces the rows and then rebuilds the map. Lookups hand out pointers into
 * the row vector, so these must not be kept across another successful parse.
 */
#include "items/core/ItemAssembleSet.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/log/EngineLog.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ItemAssembleSet.h"

namespace Vek::Module::Inventory {

ItemAssembleIter::ItemAssembleIter(const ItemAssembleSet& assemble, int id)
    : beginIdx(assemble.FirstIndex(id)), itemId(id), assemble_(assemble) {}

// The first step lands on the item's first row and later steps move on by one. An item without
// rows has beginIdx -1 and never moves.
bool ItemAssembleIter::MoveNext() {
    if (beginIdx < 0) return false;
    nowidx = nowidx < 0 ? beginIdx : nowidx + 1;
    return nowidx < static_cast<int>(assemble_.Rows().size());
}

const ItemAssembleConfig* ItemAssembleIter::Current() const {
    if (nowidx < 0 || nowidx >= static_cast<int>(assemble_.Rows().size())) return nullptr;
    return &assemble_.Rows()[static_cast<std::size_t>(nowidx)];
}

// A version mismatch is only logged; the lookup that called this still answers from the old rows.
void ItemAssembleSet::CheckStale() const {
    if (confVer_ != Core::ConfigManager::confVer())
        Engine::EngineLog::Write(Engine::LogType::Error, "this config must be cleaned up already");
}

int ItemAssembleSet::FirstIndex(int itemId) const {
    const auto found = itemKey_.find(itemId);
    return found == itemKey_.end() ? -1 : found->second;
}

const ItemAssembleConfig* ItemAssembleSet::GetConfig(int itemId) const {
    CheckStale();
    const int index = FirstIndex(itemId);
    return index < 0 ? nullptr : &assembles_[static_cast<std::size_t>(index)];
}

// With rows for items 5, 5, 7 and a first index of 0 for item 5, this returns rows 0 and 1 and
// stops at row 2.
std::vector<const ItemAssembleConfig*> ItemAssembleSet::RowsOf(int itemId) const {
    std::vector<const ItemAssembleConfig*> rows;
    ItemAssembleIter iter = GetConfigIter(itemId);
    while (iter.MoveNext() && iter.Current()->itemId() == itemId) rows.push_back(iter.Current());
    return rows;
}

bool ItemAssembleSet::ParseBytes(std::span<const std::uint8_t> bytes) {
    // Set before decoding, so a table that fails to decode also counts as done. Such a failure
    // leaves the earlier rows and map as they were.
    done_ = true;
    Core::PB::ItemAssembleSet message;
    if (!Core::PB::Decode(message, bytes)) {
        Core::Debugger::LogError(
            "ItemAssembleSet: the table \"item_assemble\" does not decode; no item has a recipe");
        return false;
    }
    // The rows must be in place first, since the indices below are checked against their number.
    assembles_ = std::move(message.assembles);
    itemKey_.clear();
    for (const Core::PB::ItemAssembleKey& entry : message.itemKey) {
        // An index outside the rows would make every lookup of that item read past them.
        if (entry.value() < 0 || entry.value() >= static_cast<int>(assembles_.size())) {
            Core::Debugger::LogWarning("ItemAssembleSet: item " + std::to_string(entry.key()) +
                                       " points at row " + std::to_string(entry.value()) + " of " +
                                       std::to_string(assembles_.size()) + "; skipped");
            continue;
        }
        // If a key occurs twice, the later valid entry wins.
        itemKey_[entry.key()] = entry.value();
    }
    return true;
}

void ItemAssembleSet::ParseBinary(const Core::PB::ConfigInfo& info) {
    static const Core::PB::Bytes kNone;
    ParseBytes(info.content() ? *info.content() : kNone);
}

void ItemAssembleSet::Load(Core::AssetManager& assets) {
    const std::weak_ptr<int> alive = alive_;
    assets.Load(std::string(kAssetName), false, [this, alive](const std::string&, Engine::AssetPtr asset) {
        // The weak pointer is tested before any member is touched, because the callback holds a
        // bare `this`.
        if (alive.expired()) return;
        const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        done_ = true;
        if (!text) return;
        const std::string& bytes = text->bytes();
        ParseBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
}

} // namespace Vek::Module::Inventory
