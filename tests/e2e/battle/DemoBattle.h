#pragma once
// The demo battle the road tests fight: the type the generic handler shows as a normal
// battle, and the enemy legion.

#include <cstdint>

namespace Vek::DevServer {

inline constexpr std::uint32_t kShownType = 60;
inline constexpr std::uint32_t kEnemyLegion = 1001;

} // namespace Vek::DevServer
