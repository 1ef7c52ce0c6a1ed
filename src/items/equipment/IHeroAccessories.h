#pragma once
// What the heroes' item attributes need of the accessories: each hero's accessory
// totals, the records of the hero list, and whether a hero's accessories carry refine
// attributes. The accessory model answers; without it a hero has no accessories.

#include "proto/CommonAccessoryData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

class Item;

class IHeroAccessories {
public:
    virtual ~IHeroAccessories() = default;
    // The totals of the hero's three accessories in order; empty without a record.
    virtual std::vector<std::shared_ptr<Props::Prop>> AccessoryTotals(std::uint32_t heroUid) = 0;
    virtual void Init(std::uint32_t heroUid, const std::vector<Core::PB::CommonAccessoryData>& records) = 0;
    virtual bool hasAccessoryHasRefineProps(std::uint32_t heroUid) const = 0;
    // Whether the hero has a record; the lord level that opens the accessories.
    virtual bool HasAccessoryRecord(std::uint32_t heroUid) const = 0;
    virtual int AccessoryOpenLevel() = 0;
    // The hero's accessory of index 0 to 2; nothing without a record.
    virtual std::shared_ptr<Item> AccessoryAt(std::uint32_t heroUid, int index) = 0;
};

} // namespace Vek::Module::Inventory
