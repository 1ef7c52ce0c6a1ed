#pragma once
// The nation war's enumerations as the server and the rules use them. Countries index
// the head-count arrays of the cities: the NPC defenders stand at Neutral, the
// barbarians at Barbarian.

#include <cstdint>

namespace Vek::Module::NationWar {

enum class Country : int { Wei = 0, Shu = 1, Wu = 2, Neutral = 3, Union = 4, Barbarian = 5 };
constexpr int kCountrySlots = 6;
constexpr int Index(Country country) { return static_cast<int>(country); }

enum class CityStatus : int { Peace = 0, War = 2, Ruin = 3 };
enum class CityBarStatus : int { None = 0, Npc = 1, King = 2 };
enum class CallType : int { call = 0, group = 1, Sos = 2, Champions = 3, king = 4 };
enum class CanMoveResult : int { Can = 0, CityInWar = 1, TargetCityIsCaptial = 2, InCityNow = 3, None = 10 };
enum class Side : int { Attack = 0, Defense = 1 };
enum class OwnerChangeType : int { None = 0, AtkWin = 1, AtkLose = 2, DefLose = 3 };
enum class BKingState : int { InCity = 0, Dead = 1, Moving = 2, UpdateHP = 3, None = 4 };
enum class PlayerVoDirtyType : int { None = 0, Asset = 1 };

} // namespace Vek::Module::NationWar
