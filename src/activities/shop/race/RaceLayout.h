#pragma once
// Where the race windows place things, in the windows' local units: each lane's start and
// finish, each horse's name plate, the start window's bubble slots, the side list's
// columns, and the backgrounds of the list rows.

#include "engine/scene/Vector.h"

#include <array>
#include <cstddef>

namespace Vek::Module::HorseRacing::RaceLayout {

inline constexpr std::size_t kLanes = 6;

inline constexpr std::array<Engine::Vector3, kLanes> startPoses{{{-343.f, -136.f, -130.f},
                                                                 {-278.f, -79.f, -130.f},
                                                                 {-216.f, -14.f, -130.f},
                                                                 {-190.f, 54.f, -130.f},
                                                                 {-131.5f, 126.5f, -130.f},
                                                                 {-76.f, 180.f, -130.f}}};
inline constexpr std::array<Engine::Vector3, kLanes> endPoses{{{5470.f, -3045.f, -130.f},
                                                               {5535.f, -2988.f, -130.f},
                                                               {5593.f, -2931.f, -130.f},
                                                               {5622.f, -2858.f, -130.f},
                                                               {5678.f, -2789.f, -130.f},
                                                               {5735.f, -2734.f, -130.f}}};
// By horse id.
inline constexpr std::array<Engine::Vector3, kLanes> horseNamePos{{{55.f, 100.f, -300.f},
                                                                   {55.f, 100.f, -300.f},
                                                                   {55.f, 100.f, -300.f},
                                                                   {55.f, 70.f, -300.f},
                                                                   {55.f, 80.f, -300.f},
                                                                   {55.f, 80.f, -300.f}}};
inline constexpr std::array<Engine::Vector3, kLanes> BubblePos{{{60.f, 268.f, -100.f},
                                                                {291.f, 170.f, -100.f},
                                                                {115.f, -40.f, -100.f},
                                                                {-40.f, 120.f, -100.f},
                                                                {-266.f, -17.f, -100.f},
                                                                {-263.f, 196.f, -100.f}}};
// The side list's x by slot.
inline constexpr std::array<float, kLanes> speedUIPos{89.f, 83.f, 79.f, 74.f, 74.f, 74.f};
// The row and slot backgrounds ("HRace_Rank_" or "T_CommonUI_List_ItemBg" + entry).
inline constexpr std::array<int, kLanes> iconIndex{1, 2, 3, 4, 4, 4};
// The pictures of horse ids 0 to 2; the other horses have a sprite of their own.
inline constexpr std::array<const char*, 3> IconImage{"horse_ct", "horse_jy", "horse_bl"};

// Where the map runs while the leader runs, and how much slower than the leader.
inline constexpr Engine::Vector3 kMapGoal{-5612.f, 2870.f, 0.f};
inline constexpr float kMapLag = 5.f;

// Entry `index` of a table, or null outside it.
template <class T, std::size_t N>
constexpr const T* At(const std::array<T, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

} // namespace Vek::Module::HorseRacing::RaceLayout
