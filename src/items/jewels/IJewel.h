#pragma once
// The socket side of equipment and accessories. A host lists one jewel word per
// socket (JewelDetail), built from its mounted jewels unless the server gave the
// words of another player's host; then its jewel attributes come from the words.
//
// IJewelHost is what the jewel sub-system tells after a jewel was mounted, moved,
// taken out or changed: the equipment sub-system hears the equipment uid, the
// accessory model the jewel's position.

#include <array>
#include <cstdint>

namespace Vek::Module::Inventory {

class IJewel {
public:
    static constexpr int kSockets = 6;
    using Details = std::array<std::uint32_t, kSockets>;

    virtual ~IJewel() = default;
    virtual Details JewelDetails() = 0;
    virtual void JewelDetails(const Details& words) = 0;
    // The number of opened sockets.
    virtual int EquipSocket() const = 0;
};

class IJewelHost {
public:
    virtual ~IJewelHost() = default;
    virtual void EquipJewelChange(std::int64_t host) = 0;
    virtual void EquipJewelAttrChange(std::int64_t host) = 0;
};

} // namespace Vek::Module::Inventory
