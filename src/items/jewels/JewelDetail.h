#pragma once
// The packed jewel word a host lists per socket (0 an empty socket): the jewel's item
// id in bits 0 to 15, its craft level in bits 16 to 20 and its promotion flags from
// bit 21. The ids of one jewel type form a run of 20, the level being id mod 20.

#include <cstdint>
#include <memory>

namespace Vek::Module::Inventory {

class ItemFactory;
class JewelItem;

struct JewelDetail {
    static constexpr int JewelLevelMax = 20;
    static constexpr int CraftLevelShiftBit = 16;
    static constexpr int PromotedPropShiftBit = 21;

    static constexpr std::uint32_t GetId(std::uint32_t word) { return word & 0xFFFFu; }
    static constexpr int GetJewelType(std::uint32_t word) {
        const std::uint32_t id = GetId(word);
        return id == 0 ? 0 : static_cast<int>((id - 1) / JewelLevelMax + 1);
    }
    static constexpr int GetJewelLevel(std::uint16_t id) { return id % JewelLevelMax; }
    static constexpr int GetCraftKey(std::uint32_t word) { return (GetJewelType(word) - 1) * JewelLevelMax; }
    static constexpr int GetCraftlevel(std::uint32_t word) {
        return static_cast<int>((word >> CraftLevelShiftBit) & 0x1Fu);
    }
    static constexpr std::uint32_t GetPromotedProp(std::uint32_t word) {
        return word >> PromotedPropShiftBit;
    }
    static constexpr std::uint32_t JewelMin(std::uint32_t itemId, int craftLevel, std::uint32_t promoted) {
        return itemId | static_cast<std::uint32_t>(craftLevel) << CraftLevelShiftBit |
               promoted << PromotedPropShiftBit;
    }
    // A new jewel of the word's id with its craft level and promotion flags; none for 0 or
    // an id that names no jewel.
    static std::shared_ptr<JewelItem> GetJewelItem(std::uint32_t word, ItemFactory& factory);
};

// A mounted jewel's position: equipment uid << 3 | socket, or in an accessory
// accessory position << 6 | socket << 3 | 7 (the accessory position being hero uid << 2
// | accessory index). Low three bits of 7 mark an accessory host.
struct JewelPosition {
    static constexpr std::int64_t kAccessoryMark = 7;

    static constexpr bool InAccessory(std::int64_t position) {
        return (position & kAccessoryMark) == kAccessoryMark;
    }
    static constexpr int Socket(std::int64_t position) {
        return static_cast<int>(InAccessory(position) ? (position >> 3) & 7 : position & 7);
    }
    static constexpr std::int64_t TargeUid(std::int64_t position) {
        return InAccessory(position) ? position >> 8 : position >> 3;
    }
    static constexpr std::int64_t Accessory(std::int64_t accessoryPosition, int socket) {
        return accessoryPosition << 6 | static_cast<std::int64_t>(socket) << 3 | kAccessoryMark;
    }
};

} // namespace Vek::Module::Inventory
