#pragma once
// The daily board's update signal: a feature whose figures on the board changed (the
// trial's resets, the hero-soul boss's damage) raises it with the kind of its card.

#include "engine/inject/Signal.h"

namespace Vek::Core {

namespace DailyModel {
enum class DailyState { field = 2, heroSoulDup = 10 };
}

struct DailyBoard {
    // Never destroyed: listeners may be torn down after the program's statics.
    static inline Engine::Signal<DailyModel::DailyState>& dailyUpDate =
        *new Engine::Signal<DailyModel::DailyState>();
};

} // namespace Vek::Core
