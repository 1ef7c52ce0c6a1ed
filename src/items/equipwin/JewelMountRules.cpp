/*
 * Decides the mounting questions with free functions that keep no state, so each answer depends on
 * the arguments alone. Exclude builds the mask of taken types one by one and Offered reads it
 * back.
 */
#include "items/equipwin/JewelMountRules.h"

#include "player/props/Prop.h"

namespace Vek::Module::Inventory::JewelMountRules {

namespace {
constexpr int kDiamondLevel = 15;
constexpr int kAccessoryShift = 3;
} // namespace

std::uint32_t Exclude(std::uint32_t invalid, int type) {
    return type >= 0 && type < 32 ? invalid | 1u << type : invalid;
}

// A type outside 0 to 31 has no bit and is offered whatever the mask says.
bool Offered(int type, std::uint32_t invalid) { return type < 0 || type >= 32 || !(invalid >> type & 1u); }

bool MountsBefore(const Candidate& a, const Candidate& b) {
    if (a.exp != b.exp) return a.exp > b.exp;
    return a.itemId < b.itemId;
}

bool PickerOffers(const PickerJewel& jewel, int limitlvl, bool isLimitPromoted) {
    // The level limit counts only up to level 15; above it the promotion filter alone decides.
    if (jewel.level <= kDiamondLevel) return jewel.level >= limitlvl;
    if (!isLimitPromoted) return jewel.flagsSet < kPromotionPlaces;
    // At the last mode a jewel still qualifies while one of its places is closed.
    return jewel.mode < jewel.modeMax || (jewel.mode == jewel.modeMax && jewel.flagsSet < kPromotionPlaces);
}

MountTarget ForAccessory(std::uint32_t accessoryPosition, int socket) {
    // Position 5 with socket 2 gives 5 << 3 | 2 = 42; a socket above 7 would run into the position
    // bits.
    return {accessoryPosition << kAccessoryShift | static_cast<std::uint32_t>(socket), kAccessorySlot};
}

MountTarget ForHost(std::uint32_t hostUid, int socket) {
    return {hostUid, static_cast<std::uint32_t>(socket)};
}

std::array<PromotionPlace, kPromotionPlaces> PromotionBlock(
    const std::vector<std::shared_ptr<Props::Prop>>& totalPromoted, int mode,
    const std::array<bool, kPromotionPlaces>& flags) {
    std::array<PromotionPlace, kPromotionPlaces> places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i >= totalPromoted.size() || !totalPromoted[i]) continue;
        places[i].open = mode > 1 || flags[i];
        places[i].name = totalPromoted[i]->Name();
        places[i].value = Props::PlusValue(totalPromoted[i]->ValueStr());
    }
    return places;
}

} // namespace Vek::Module::Inventory::JewelMountRules
