#pragma once
// One escort cart on the map, own or another's, as the model holds it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Cart {

struct CartVO {
    std::uint32_t playerId = 0; // the owner's id; an NPC cart's NPC id
    std::string name;           // display name with colour markup
    std::string rname;          // the name on the cart's map label
    std::uint32_t faction = 0;
    std::uint32_t robbedNum = 0;
    std::uint32_t cartType = 0; // colour 0-4 (a 3-bit field: 5-7 are bad data)
    bool isAddition = false;
    int timeEnd = 0; // seconds left to run
    std::uint64_t pow = 0;
    double startTime = 0;
    bool isNpc = false;
    bool isRobed = false; // robbed by the player
    bool isRmove = false; // taken off the map
    int cartLevel = 0;
    // The loot of the player's last successful rob of this cart.
    std::vector<std::uint64_t> items;

    bool IsRun() const { return timeEnd > 0; }
    // An NPC cart may be robbed once, a player's cart twice.
    bool CanRob() const { return isNpc ? robbedNum == 0 : robbedNum < 2; }
};

using CartPtr = std::shared_ptr<CartVO>;

} // namespace Vek::Module::Cart
