#pragma once
// Another player's equipment and accessories, read from the packed word stream of the
// other-player reply and grouped per hero (group i belongs to the hero at position i,
// uid i + 1), with the set and signet-set counts the equipment tips show.
//
// The stream, front to back: a 0 word ends a hero's group; any other word heads an
// item (bits 0-15 its id). An equipment head carries its first attribute word in bits
// 16-47, a mask of jewel pairs in bits 48-50 and in bit 51 that one refine word follows;
// an accessory head (ids 16901 to 16903) its enhance level in bits 16-31, the jewel mask
// and in bits 51-53 a mask of refine words (read while bit 51 is set). The jewel words
// follow the head (low half detail 2k, high half 2k + 1), the refine words after them.
// A stream that names an unknown or foreign item, or ends inside an item's words, ends
// the walk with "other gear data not valid"; what was built stays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Player_OtherInfo_0x28;
}
namespace Vek::Module::CommonUI {
class Item;
}
namespace Vek::Module::Inventory {
class EquipmentItem;
class ItemFactory;
} // namespace Vek::Module::Inventory
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::OtherPlayer {

using HeroPtr = std::shared_ptr<Hero::HeroInfo>;
using JewelDetails = std::array<std::uint32_t, 6>;

// One worn equipment piece with what the stream and the set walks add to it.
struct OtherEquipPiece {
    std::shared_ptr<Inventory::EquipmentItem> item;
    JewelDetails jewels{};
    int setMask = 0;
    int setCount = 0;
    // -1 until the signet walk counted it.
    int signetsetCount = -1;
    int signetSetLevel = 0;
};

// One accessory as the stream gives it: the least the accessory views read.
struct OtherAccessory {
    std::uint32_t itemId = 0;
    // The item row's name, empty without a row.
    std::string name;
    // The item of its id, as its icon shows it; null without an item row.
    std::shared_ptr<CommonUI::Item> item;
    int enhance = 0;
    // The refine-key halves, in stream order.
    std::vector<std::uint32_t> attrs;
    JewelDetails jewels{};
};

class OtherHeroEquip {
public:
    static constexpr std::size_t kEquipSlots = 6, kAccessorySlots = 3;
    static constexpr int kSetIds = 20, kSetPositions = 15;

    std::array<std::shared_ptr<OtherEquipPiece>, kEquipSlots> equipment{};
    std::array<std::shared_ptr<OtherAccessory>, kAccessorySlots> accessory{};

    void StateSet();
    void StateSignetSet();
    static int BitCount(int mask);
    bool HasAccessory() const { return accessory[0] != nullptr; }
};

class OtherPlayerGear {
public:
    static constexpr std::uint32_t kFirstAccessory = 16901;

    static std::shared_ptr<OtherPlayerGear> BuildFrom(Inventory::ItemFactory& factory,
                                                      const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                      std::vector<HeroPtr> heroList);
    // The group of the hero with that uid (from 1); null for uids below 1 or past the list.
    OtherHeroEquip* GetHeroEquip(int uid) const;
    // Reads the accessory's words after its head (at `i`, the index after the head);
    // the index after them, or none when the stream ends inside them.
    static std::ptrdiff_t parseAccessory(OtherAccessory& accessory, std::uint64_t head, std::size_t i,
                                         const std::vector<std::uint64_t>& words);

    std::vector<HeroPtr> heroList;
    std::vector<std::unique_ptr<OtherHeroEquip>> equipList;
};

} // namespace Vek::Module::OtherPlayer
