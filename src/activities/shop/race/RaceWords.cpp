/*
 * Unpacks the race and bet words into records by shifting and masking, and reads the animation
 * rates from a horse row's text. The functions keep no state.
 */
#include "activities/shop/race/RaceWords.h"

#include <charconv>
#include <string>
#include <utility>

namespace Vek::Module::HorseRacing {
namespace {

// Bits(0b1011000, 3, 3) shifts to 0b1011 and masks with 7, giving 3. `count` has to stay below 32
// for the shift to be defined.
constexpr int Bits(std::uint32_t word, int from, int count) {
    return static_cast<int>((word >> from) & ((1u << count) - 1u));
}

// "speed,rate" as two numbers; a missing or bad part reads 0.
std::pair<int, int> SpeedRate(const std::string& text) {
    std::pair<int, int> pair{0, 0};
    const std::size_t comma = text.find(',');
    const std::string first = text.substr(0, comma);
    // On failure from_chars leaves the number at its 0. It does not skip spaces, so "300, 12"
    // reads as speed 300, rate 0.
    std::from_chars(first.data(), first.data() + first.size(), pair.first);
    if (comma != std::string::npos) {
        const std::string second = text.substr(comma + 1);
        std::from_chars(second.data(), second.data() + second.size(), pair.second);
    }
    return pair;
}

} // namespace

HRaceEventVO HRaceEventVO::FromWord(std::uint32_t word) {
    // For example 83562 is launch lane 2, target lane 5, type 1, id 3, second 10.
    return {.type = Bits(word, 6, 3),
            .id = Bits(word, 9, 4),
            .startSec = static_cast<int>(word >> 13),
            .launchRoad = Bits(word, 0, 3),
            .targetRoad = Bits(word, 3, 3)};
}

HRaceSpeedVO HRaceSpeedVO::FromWord(std::uint32_t word) {
    return {.roadId = Bits(word, 0, 4), .speed = Bits(word, 4, 10), .startSec = static_cast<int>(word >> 14)};
}

HorseRaceVO HorseRaceVO::FromWord(int lane, std::uint32_t word) {
    HorseRaceVO vo;
    vo.roadId = lane;
    vo.horseId = Bits(word, 0, 4);
    vo.traitId = Bits(word, 4, 4);
    vo.initSpeed = static_cast<int>(word >> 8);
    return vo;
}

std::vector<HRBetVO> ParseMyBet(std::uint32_t word) {
    std::vector<HRBetVO> bets;
    for (int slot = 0; slot < 3; ++slot) {
        // For example 24595 holds 19 in slot 0 (big stake, lane 2), nothing in slot 1 and 6 in
        // slot 2 (small stake, lane 5).
        const int lanePlusOne = Bits(word, 6 * slot, 4);
        if (lanePlusOne == 0) continue;
        bets.push_back({.type = Bits(word, 6 * slot + 4, 2), .road = lanePlusOne - 1, .betNum = 1});
    }
    return bets;
}

AnmRates ParseAnmSpeed(const HRaceHorseConfig& row) {
    AnmRates rates;
    if (!row.AnmSpeed.empty()) {
        const auto [speed, rate] = SpeedRate(row.AnmSpeed[0]);
        rates.minSpeed = speed;
        // A rate of 15 gives 1.0 here but 1.5 as the high rate below.
        rates.minRate = static_cast<float>(rate / 10);
    }
    if (row.AnmSpeed.size() > 1) {
        const auto [speed, rate] = SpeedRate(row.AnmSpeed[1]);
        rates.maxSpeed = speed;
        rates.maxRate = static_cast<float>(rate) / 10.f;
    }
    return rates;
}

} // namespace Vek::Module::HorseRacing
