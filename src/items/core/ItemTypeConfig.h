#pragma once
// The item-type table "item_type": 256 slots indexed by type id. Loaded by its own
// reader: the blob is a list of type rows, each stored in the slot of its type id
// (a later row of the same id replaces an earlier one).

#include "data/config/ConfigTable.h"
#include "proto/SingleItemType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::Inventory {

using SingleItemType = Core::PB::SingleItemType;

class ItemTypeConfig final : public Core::IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Inventory.ItemTypeConfig";
    static constexpr std::string_view kAssetName = "item_type";
    static constexpr int kSlots = 256;

    // The row of the type id; null outside 0..255 or for an empty slot.
    const SingleItemType* Item(int typeId) const;
    // The shared row itself, for the one place that turns a stackable type into a currency.
    SingleItemType* MutableItem(int typeId);

    void ParseBinary(const Core::PB::ConfigInfo& info) override;
    // False (and the table stays empty) when the bytes are no list of type rows.
    bool ParseBytes(std::span<const std::uint8_t> bytes);
    void Load(Core::AssetManager& assets);
    void ReLoad(Core::AssetManager& assets) { Load(assets); }

    bool Done() const override { return done_; }
    std::string_view assetName() const override { return kAssetName; }
    std::int32_t ConfVer() const override { return confVer_; }
    void ConfVer(std::int32_t version) override { confVer_ = version; }

private:
    void CheckStale() const;

    bool done_ = false;
    std::int32_t confVer_ = 0;
    // A load answered after the table is gone finds this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::array<std::optional<SingleItemType>, kSlots> types_;
};

} // namespace Vek::Module::Inventory
