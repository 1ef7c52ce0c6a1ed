#pragma once
// A hero's three accessories (indices 0 to 2, item ids 16901 + index), built from the
// hero's three accessory records. A record list of another length gives a record
// without accessories.

#include "proto/CommonAccessoryData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Inventory {

class AccessoryItem;
class ItemFactory;

class HeroAccessory {
public:
    static constexpr int ACC_SLOTS = 3;
    static constexpr std::uint32_t ACCESSORY_FIX = 16901;
    using Accessories = std::array<std::shared_ptr<AccessoryItem>, ACC_SLOTS>;
    using Records = std::vector<Core::PB::CommonAccessoryData>;

    HeroAccessory(ItemFactory& factory, std::uint32_t heroUid, const Records& records);

    // Only a list of exactly three records refreshes; the objects stay the same.
    void RefreshData(const Records& records);
    bool IsReinforce() const { return HasEnhance() || HasRefineProps(); }
    bool HasEnhance() const;
    bool HasRefineProps() const;
    std::uint32_t herouid() const { return herouid_; }
    // None for a record built from a list of another length.
    const std::optional<Accessories>& Accessorys() const { return accessorys_; }

private:
    std::uint32_t herouid_;
    std::optional<Accessories> accessorys_;
};

} // namespace Vek::Module::Inventory
