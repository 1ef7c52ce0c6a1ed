#pragma once
// The recipe table "item_assemble": the rows that turn an item into others
// (assembling shards, breaking equipment, horses and seals, and further branches).
// One whole message: the rows of one item stand together, and a map gives each
// item's first row.

#include "data/config/ConfigTable.h"
#include "proto/ItemAssembleConfig.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::Inventory {

using ItemAssembleConfig = Core::PB::ItemAssembleConfig;
class ItemAssembleSet;

// Steps over the rows from an item's first row on. It does not stop at the end of
// the item's rows: callers stop at the first row of another item.
class ItemAssembleIter {
public:
    ItemAssembleIter(const ItemAssembleSet& assemble, int itemId);
    bool MoveNext();
    // The row at the position; null before the first step.
    const ItemAssembleConfig* Current() const;
    void Reset() { nowidx = -1; }

    int nowidx = -1;
    int beginIdx = -1;
    int itemId = 0;

private:
    const ItemAssembleSet& assemble_;
};

class ItemAssembleSet final : public Core::IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Inventory.ItemAssembleSet";
    static constexpr std::string_view kAssetName = "item_assemble";

    // The item's first row; null when it has no recipe.
    const ItemAssembleConfig* GetConfig(int itemId) const;
    ItemAssembleIter GetConfigIter(int itemId) const {
        CheckStale();
        return ItemAssembleIter(*this, itemId);
    }
    // Every row of the item, in table order.
    std::vector<const ItemAssembleConfig*> RowsOf(int itemId) const;

    const std::vector<ItemAssembleConfig>& Rows() const { return assembles_; }
    int FirstIndex(int itemId) const;

    void ParseBinary(const Core::PB::ConfigInfo& info) override;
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
    std::vector<ItemAssembleConfig> assembles_;
    std::unordered_map<int, int> itemKey_;
};

} // namespace Vek::Module::Inventory
