#pragma once
// The home city's enumerations and fixed ids.

#include <cstdint>

namespace Vek::Module::ImperialCity {

enum class ImperialCityStructureId : std::int32_t {
    MainPalace = 0,
    Dwellings1 = 1,
    Dwellings2 = 2,
    Dwellings3 = 3,
    Dwellings4 = 4,
    Mine1 = 5,
    Mine2 = 6,
    Barrack = 7,
    StudFarm = 8,
    Arena = 9,
    Tavern = 10,
    Altar = 11,
    Forge = 12,
    Shop = 13,
    Triones = 14,
    LegendEquip = 15,
    Id16 = 16,
    Id20 = 20,
    Id25 = 25,
};
constexpr std::int32_t kStructureIdCount = 26;

enum class ImperialCityStructureType : std::int32_t {
    MainPalace = 0,
    Dwellings = 1,
    Mine = 2,
    Barrack = 3,
    StudFarm = 4,
    Arena = 5,
    Tavern = 6,
    Altar = 7,
    Forge = 8,
    Shop = 9,
    Triones = 10,
    LegendEquip = 11,
    EmperorTemple = 16,
};

enum class ImperialCitySeason : std::int32_t { Spring = 0, Summer = 1, Fall = 2, Winter = 3 };

// The upgrade kinds of an info row's levelUpTypeId.
constexpr std::int32_t LEVEL_UP_UNLOCK_TYPE = 1;
constexpr std::int32_t LEVEL_UP_PRODUCE_TYPE = 2;
constexpr std::int32_t LEVEL_UP_GOLD_TYPE = 3;
// Gold, the currency of speed-ups.
constexpr std::int32_t GOLD_ITEM_ID = 20001;

// Menus the home city opens, closes or tests.
constexpr std::int32_t kImperialCityMenu = 15;
constexpr std::int32_t kImperialCityUpLevelMenu = 18;
constexpr std::int32_t kGlobalPVPutPanelMenu = 450;

} // namespace Vek::Module::ImperialCity
