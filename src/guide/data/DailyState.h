#pragma once
// The daily board's card kinds: a feature whose figures on the board changed (the
// trial's resets, the hero-soul boss's damage) raises DataManager::dailyUpDate with
// the kind of its card.

namespace Vek::Core::DailyModel {

enum class DailyState { field = 2, heroSoulDup = 10 };

} // namespace Vek::Core::DailyModel
