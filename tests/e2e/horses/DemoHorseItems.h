#pragma once
// The uids of the demo rider's horse items in the server's demo bag.

#include <cstdint>

namespace Vek::DevServer {

inline constexpr std::uint32_t kRiddenHorse = 90002, kWindSoul = 90003, kFireSoul = 90004, kPackHorse = 90005,
                               kWornSeal = 90006;

} // namespace Vek::DevServer
