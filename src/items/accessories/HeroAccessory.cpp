/*
 * Builds a hero's accessories from its records and later updates them in place. Construction
 * yields either the full set or none, and the other methods rely on that: they test the optional
 * once and then dereference each entry without a null check.
 */
#include "items/accessories/HeroAccessory.h"

#include "core/Debugger.h"
#include "items/accessories/AccessoryItem.h"
#include "items/core/ItemFactory.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

void Apply(AccessoryItem& accessory, const Core::PB::CommonAccessoryData& record) {
    accessory.Enhance(static_cast<int>(record.enhance));
    accessory.ApplyAttrs(record.refine);
}

} // namespace

HeroAccessory::HeroAccessory(ItemFactory& factory, std::uint32_t heroUid, const Records& records)
    : herouid_(heroUid) {
    if (records.size() != ACC_SLOTS) return;
    // Filled locally and moved into the member only at the end, so a failure at the second item
    // leaves no partial set.
    Accessories made;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::uint32_t id = ACCESSORY_FIX + static_cast<std::uint32_t>(i);
        auto accessory = std::dynamic_pointer_cast<AccessoryItem>(factory.Make(id));
        if (!accessory) {
            Core::Debugger::LogWarning("HeroAccessory: item " + std::to_string(id) +
                                       " is no accessory; hero " + std::to_string(heroUid) +
                                       " keeps no accessories");
            return;
        }
        accessory->data.uid = heroUid;
        // The low two bits hold the index and the hero uid sits above them: hero 5, index 2 gives
        // 20 | 2 = 22. The uid is widened before the shift so its top bits survive.
        accessory->data.position = static_cast<std::int64_t>(i) | static_cast<std::int64_t>(heroUid) << 2;
        Apply(*accessory, records[i]);
        made[i] = std::move(accessory);
    }
    accessorys_ = std::move(made);
}

void HeroAccessory::RefreshData(const Records& records) {
    // A record built without accessories stays without them, even when a valid list arrives.
    if (records.size() != ACC_SLOTS || !accessorys_) return;
    for (std::size_t i = 0; i < records.size(); ++i) Apply(*(*accessorys_)[i], records[i]);
}

bool HeroAccessory::HasEnhance() const {
    return accessorys_ && std::any_of(accessorys_->begin(), accessorys_->end(),
                                      [](const auto& accessory) { return accessory->Enhance() > 0; });
}

bool HeroAccessory::HasRefineProps() const {
    return accessorys_ && std::any_of(accessorys_->begin(), accessorys_->end(), [](const auto& accessory) {
               return !accessory->RefineProps().empty();
           });
}

} // namespace Vek::Module::Inventory
