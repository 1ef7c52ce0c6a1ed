#pragma once
// The demo battles the road tests fight: the type the generic handler shows as a normal
// battle and its enemy legion; and the story of the lord's legion, whose optional data
// holds its cut-scenes, relief and legend awakening.

#include <cstdint>

namespace Vek::DevServer {

inline constexpr std::uint32_t kShownType = 60;
inline constexpr std::uint32_t kEnemyLegion = 1001;

inline constexpr std::uint32_t kStoryType = 52;
inline constexpr std::uint32_t kLordsScenes = 2;
inline constexpr std::uint32_t kLordsLegion = 1004;

} // namespace Vek::DevServer
