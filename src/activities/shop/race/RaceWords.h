#pragma once
// The race's records and the packed words the race and bet messages carry them in.

#include "activities/shop/race/RaceTables.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Module::HorseRacing {

enum class HRaceStatus { NotStarted = 0, Betting = 1, Matching = 2, End = 3 };

// Event word: launch lane bits 0-2, target lane 3-5, type 6-8, id 9-12, second 13-31.
struct HRaceEventVO {
    int type = 0, id = 0, startSec = 0, launchRoad = 0, targetRoad = 0;
    static HRaceEventVO FromWord(std::uint32_t word);
};

// Speed word: lane bits 0-3, speed 4-13, second 14-31.
struct HRaceSpeedVO {
    int roadId = 0, speed = 0, startSec = 0;
    static HRaceSpeedVO FromWord(std::uint32_t word);
};

struct HRBetVO {
    int type = 0; // 0 small stake, 1 big stake
    int road = 0;
    int betNum = 0;
};

// Horse word (entry i is lane i): horse id bits 0-3, trait id 4-7, starting speed 8-31.
struct HorseRaceVO {
    int roadId = 0, horseId = 0, traitId = 0, initSpeed = 0;
    const HRaceHorseConfig* horseConfig = nullptr;
    const HRaceTraitConfig* traitConfig = nullptr;
    std::vector<HRaceEventVO> evtVOs;
    std::map<int, HRaceSpeedVO> speedVos;
    static HorseRaceVO FromWord(int lane, std::uint32_t word);
};

// The player's own bets: three 6-bit slots, lane + 1 in the low four bits (0 empty) and
// the stake type in the high two.
std::vector<HRBetVO> ParseMyBet(std::uint32_t word);

// One rate pair of the horse row's AnmSpeed ("speed,rate"); the low rate is divided by
// ten in whole numbers, the high one exactly.
struct AnmRates {
    int minSpeed = 0, maxSpeed = 0;
    float minRate = 0.f, maxRate = 0.f;
};
AnmRates ParseAnmSpeed(const HRaceHorseConfig& row);

} // namespace Vek::Module::HorseRacing
