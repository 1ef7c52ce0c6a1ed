#pragma once
// The home city of one login: the structure records, workers, red points, hidden
// menus, image variants, the seasonal decoration state and the last reply ids.

#include "player/city/ImperialCityStructureVO.h"
#include "player/city/ImperialCityTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::NewbieGuide {
class NewbieGuideWatcher;
}

namespace Vek::Module::ImperialCity {

class ImperialCityModel {
public:
    ImperialCitySeason season = ImperialCitySeason::Winter;
    std::int32_t solarTermsId = -1;
    bool showSolarTerms = false;
    std::uint32_t boolShowed = 1;
    std::int32_t totalLoginDays = 0;
    std::int32_t queueCount = 0;
    // None until the first structure list.
    std::optional<std::map<std::int32_t, std::unique_ptr<ImperialCityStructureVO>>> structureVoDict;
    std::map<std::int32_t, bool> redPointDict;
    std::vector<std::int32_t> hideMenuIdList;
    std::map<std::int32_t, std::int32_t> imageIdDict;
    std::int32_t canUpLevelId = 0, instantUpLevelId = 0, collectResId = 0;
    std::uint32_t collectCount = 0;
    std::string merchantBubbleAssets;
    // The newbie guide's shared watcher (the map's first zoom); one for every login, so it
    // outlives the model that a logout replaces. None while the guide is not wired.
    static inline const NewbieGuide::NewbieGuideWatcher* newbieGuideWatcher = nullptr;

    ImperialCityStructureVO* Find(std::int32_t id) const {
        if (!structureVoDict) return nullptr;
        const auto it = structureVoDict->find(id);
        return it == structureVoDict->end() ? nullptr : it->second.get();
    }
};

} // namespace Vek::Module::ImperialCity
