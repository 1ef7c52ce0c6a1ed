#pragma once
// The clocks the view runs on: the battle clock when a battle runs (its frame time
// and its simulation step, both 0 while the battle is paused), else the engine's frame
// time. The view only reads them.

#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "engine/time/Time.h"

namespace Vek::Module::Battle::ViewClock {

inline float FrameTime() {
    return BattleUtility::battleTime != nullptr ? BattleUtility::battleTime->engineDeltaTime()
                                                : Engine::Time::DeltaTime();
}

inline float StepTime() {
    return BattleUtility::battleTime != nullptr ? BattleUtility::battleTime->deltaTime()
                                                : Engine::Time::DeltaTime();
}

} // namespace Vek::Module::Battle::ViewClock
