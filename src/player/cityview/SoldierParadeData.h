#pragma once
// The soldier column of the home city as the designers set it up: the marching
// prefixes, the stop's animation sequences of the large and the small soldiers, the
// column clip with its events, and the parade figures' clips by phase. The asset
// ("ImperialCitySoldierData") is JSON with these fields.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::ImperialCity {

struct ImperialCitySoldierAnimationData {
    std::string namePrefix;
    std::string firstFrameName;
    std::string lastFrameName;
    std::int32_t frameRate = 14;
    std::int32_t repeatCount = 1;
    // Completed passes, counted while the column stands.
    std::int32_t count = 0;
};

struct ImperialCityAnimData {
    std::int32_t fps = 0;
    std::string prefix;
    bool isLoop = false;
};

struct SoldierParadeEvent {
    float time = 0;
    std::string function;
};

struct SoldierParadeData {
    std::int32_t defaultFrameRate = 14;
    std::string defaultBigSoldierNamePrefix;
    std::string defaultSmallSoldierNamePrefix;
    std::vector<ImperialCitySoldierAnimationData> bigSoldierData1;
    std::vector<ImperialCitySoldierAnimationData> smallSoldierData1;
    // The column's clip and the operations its events call.
    float clipLength = 0;
    std::vector<SoldierParadeEvent> events;
    // The parade figures' clips by figure ("FlagSoldier", "Horse", "Soldier1" to "Soldier4").
    std::map<std::string, std::vector<ImperialCityAnimData>> clips;
};

// None, with the reason in `error`, when the text is not a soldier column.
std::optional<SoldierParadeData> ParseSoldierParadeData(std::string_view text, std::string& error);

} // namespace Vek::Module::ImperialCity
