/*
 * Reads the item-type blob, from a loaded text asset or a ConfigInfo message, into slots indexed
 * by type id. Both ways end in ParseBytes, which replaces the slots only when the whole blob
 * decodes. Lookups return pointers into those slots, so a caller must not keep one longer than the
 * table.
 */
#include "items/core/ItemTypeConfig.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/log/EngineLog.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"

namespace Vek::Module::Inventory {

void ItemTypeConfig::CheckStale() const {
    // A version mismatch is only logged; the lookup still answers from the rows it has.
    if (confVer_ != Core::ConfigManager::confVer())
        Engine::EngineLog::Write(Engine::LogType::Error, "this config must be cleaned up already");
}

const SingleItemType* ItemTypeConfig::Item(int typeId) const {
    if (typeId < 0 || typeId >= kSlots) return nullptr;
    CheckStale();
    const auto& slot = types_[static_cast<std::size_t>(typeId)];
    return slot ? &*slot : nullptr;
}

SingleItemType* ItemTypeConfig::MutableItem(int typeId) {
    if (typeId < 0 || typeId >= kSlots) return nullptr;
    auto& slot = types_[static_cast<std::size_t>(typeId)];
    return slot ? &*slot : nullptr;
}

bool ItemTypeConfig::ParseBytes(std::span<const std::uint8_t> bytes) {
    if (done_) return true;
    done_ = true;
    // Rows gather in a local array, so a blob that fails halfway leaves types_ untouched.
    std::array<std::optional<SingleItemType>, kSlots> parsed;
    const bool whole = Core::ForEachRow(bytes, [&parsed](Core::RowBytes row) {
        SingleItemType type;
        // A row that does not decode fails the whole table, while an id such as 256 costs only its
        // own row and reading goes on.
        if (!Core::PB::Decode(type, row)) return false;
        if (type.typeId() < 0 || type.typeId() >= kSlots) {
            Core::Debugger::LogWarning("ItemTypeConfig: type id " + std::to_string(type.typeId()) +
                                       " lies outside 0..255; row skipped");
            return true;
        }
        parsed[static_cast<std::size_t>(type.typeId())] = std::move(type);
        return true;
    });
    if (!whole) {
        Core::Debugger::LogError(
            "ItemTypeConfig: the table \"item_type\" does not decode; no item has a type");
        return false;
    }
    types_ = std::move(parsed);
    return true;
}

void ItemTypeConfig::ParseBinary(const Core::PB::ConfigInfo& info) {
    static const Core::PB::Bytes kNone;
    ParseBytes(info.content() ? *info.content() : kNone);
}

void ItemTypeConfig::Load(Core::AssetManager& assets) {
    const std::weak_ptr<int> alive = alive_;
    assets.Load(std::string(kAssetName), false, [this, alive](const std::string&, Engine::AssetPtr asset) {
        // The answer may come after the table is destroyed, so this must not be touched before the
        // check.
        if (alive.expired()) return;
        const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        if (!text) {
            // An answer that is no text asset still counts as done, so Done() does not stay false;
            // the slots are left as they were.
            done_ = true;
            return;
        }
        const std::string& bytes = text->bytes();
        ParseBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
}

} // namespace Vek::Module::Inventory
