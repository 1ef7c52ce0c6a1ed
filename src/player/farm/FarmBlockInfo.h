#pragma once
// One farm field as the server last reported it, with the rows of its crop and
// level; the model creates nine once and reuses them across logins.

#include "player/farm/FarmTables.h"

#include <cstdint>
#include <string>

namespace Vek::Module::Farmland {

enum class FarmBlockStatus : std::int32_t { Locked = 0, Empty = 1, Growing = 2, Ripe = 3 };

struct FarmBlockInfo {
    std::int32_t id = 0;
    FarmBlockStatus status = FarmBlockStatus::Locked;
    std::int32_t type = 0;   // planting grade of the crop, 0 or 1
    std::int32_t level = 0;  // as the server counts it; shown + 1
    std::int32_t target = 0; // crop: 1 supply, 2 armory, 0 none
    std::int32_t exp = 0;
    std::int32_t timemax = 0;
    std::int64_t timelimit = 0; // server time the crop ripens
    std::int64_t timenow = 0;   // server time of the last update
    const FarmBlockConfig* conf = nullptr;
    const FarmLevelConfig* lconf = nullptr;
    std::string spriteName;
    std::string harvest;
    std::int32_t planted = 0;

    std::int64_t timer() const { return timelimit > timenow ? timelimit - timenow : 0; }
    // Ripe, or growing without time left: a press harvests it.
    bool Harvestable() const {
        return status == FarmBlockStatus::Ripe || (status == FarmBlockStatus::Growing && timer() == 0);
    }
    // The level row says the next level is reachable and the experience is there.
    bool CanLevelUp() const { return lconf && lconf->experience() > 0 && exp >= lconf->experience(); }
    void Reset();
};

} // namespace Vek::Module::Farmland
