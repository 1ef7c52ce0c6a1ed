#pragma once
// Putting a jewel into a socket: which pack jewels a host may take and in which order,
// which jewels the scripts' jewel picker offers under its filters, what the mount
// request names as host and slot, and how the promotion block of a jewel above level 15
// shows its three places.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory::JewelMountRules {

// A host never gets a second jewel of a type it carries: bit t of `invalid` excludes type t.
std::uint32_t Exclude(std::uint32_t invalid, int type);
bool Offered(int type, std::uint32_t invalid);

// More total experience first, then the lower item id.
struct Candidate {
    std::uint32_t exp = 0;
    std::uint32_t itemId = 0;
};
bool MountsBefore(const Candidate& a, const Candidate& b);

// The picker's filters over one jewel.
struct PickerJewel {
    int level = 0;
    int flagsSet = 0; // promotion places opened
    int mode = 0;     // promotion mode
    int modeMax = 0;
};
bool PickerOffers(const PickerJewel& jewel, int limitlvl, bool isLimitPromoted);

// C_Item_JewelEquip_0x34's host and slot: an accessory is named by its position and the
// socket with slot 7, any other host by its uid with the socket as slot.
struct MountTarget {
    std::uint32_t host = 0;
    std::uint32_t slot = 0;
};
inline constexpr std::uint32_t kAccessorySlot = 7;
MountTarget ForAccessory(std::uint32_t accessoryPosition, int socket);
MountTarget ForHost(std::uint32_t hostUid, int socket);

// One place of the promotion block. A jewel whose promotion list is shorter than three
// (above level 15 with a promotion mode below 1 the list is empty) shows the missing
// places closed and empty instead of reading past the list.
struct PromotionPlace {
    bool open = false;
    std::string name;
    std::string value;
};
inline constexpr int kPromotionPlaces = 3;
std::array<PromotionPlace, kPromotionPlaces> PromotionBlock(
    const std::vector<std::shared_ptr<Props::Prop>>& totalPromoted, int mode,
    const std::array<bool, kPromotionPlaces>& flags);

} // namespace Vek::Module::Inventory::JewelMountRules
