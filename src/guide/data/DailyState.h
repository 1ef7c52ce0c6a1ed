#pragma once
// The daily board's card kinds, also the keys of the "daily" table: a feature whose
// figures on the board changed (the trial's resets, the hero-soul boss's damage) raises
// DataManager::dailyUpDate with the kind of its card. There is no 0 and no 8.

namespace Vek::Core::DailyModel {

enum class DailyState {
    gem = 1,
    field = 2,
    carry = 3,
    fellow = 4,
    defend = 5,
    arena = 6,
    deposer = 7,
    equipBoss = 9,
    heroSoulDup = 10,
    SiegePanel = 11,
    battlefield = 12,
    horseRise = 13,
    unionNW = 14,
    AnswerPanel = 15,
    NanbanPanel = 16,
};

} // namespace Vek::Core::DailyModel
