#pragma once
// The nation war map's system messages, by their rows of the system message table.

namespace Vek::Module::NationWar {

enum NationWarSysmsg : int {
    kFailed = 1,
    kNoLordRank = 500,
    kNoGuildJob = 501,
    kCallHeld = 502,
    kPayCall = 503,
    kGroupCd = 504,
    kCityInWar = 505,
    kNoRoad = 506,
    kRetreatAsk = 507,
    kRushRefused = 508,
    kFoodShort = 509,
    kCallFull = 510,
    kCallCd = 511,
    kNotInCity = 512,
    kClearAsk = 514,
    kDead = 516,
    kCardCd = 526,
    kCardUsedUp = 527,
    kNotDefender = 529,
    kNotAttacker = 530,
    kRushCd = 539,
    kNotChampion = 550,
    kNotKing = 551,
    kKingCd = 552,
    kChampionCd = 553
};

} // namespace Vek::Module::NationWar
