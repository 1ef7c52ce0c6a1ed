#pragma once
// A bubble on a home-city structure: one per menu, the sprite it shows (empty shows
// none), its priority (higher wins) and the order it was set in (later wins among
// equal priorities).

#include <cstdint>
#include <string>

namespace Vek::Module::ImperialCity {

struct ImperialCityBubbleVO {
    std::int32_t structureId = 0;
    std::int32_t menuId = 0;
    std::string asset;
    std::int32_t priority = 0;
    std::int32_t setIdx = 0;
};

} // namespace Vek::Module::ImperialCity
