#pragma once
// The rules a map city applies to its record: which call marker it shows, whether the
// own unit may rush it, and which calls lapse when the own country leaves it.

#include "nationwar/map/NationWarRecords.h"

#include <array>
#include <optional>

namespace Vek::Module::NationWar {

// The marker sprite of each marker index.
inline constexpr std::array<const char*, 6> callNames{"NW_Call",      "NW_Group", "NW_Sos",
                                                      "NW_Champions", "NW_King",  "NW_Sos_Grey"};

// What of the war a city's rules read.
struct CityRuleContext {
    bool isCapital = false;
    // The ordinary war (no union service, or its war is the ordinary one).
    bool isOpenNW = true;
    // The thousand-people war is running.
    bool thpOpen = false;
    // The union war's target country and the own faction.
    int targetCountry = -1;
    int ownFaction = 0;
};

bool IsCallValid(const CallPtr& call);
// The marker index of the city's calls, or none.
std::optional<int> CallMarkerIndex(const NationWarCityVO& city, const CityRuleContext& war);
// Whether the city may be rushed by an own unit that may rush and stands next to it.
bool CanRushCity(const NationWarCityVO& city, bool unitCanRush, bool isNeighbour, const CityRuleContext& war);
// Marks the city's call, group, camp and king calls invalid; its SOS call stays.
void InvalidateGatheringCalls(NationWarCityVO& city);

} // namespace Vek::Module::NationWar
