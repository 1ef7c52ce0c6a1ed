#pragma once
// The tower's signals, class-level members created once.

#include "engine/inject/Signal.h"

namespace Vek::Module {

// Never destroyed: windows that listen may be torn down after the program's statics.
struct TowerSignal {
    static inline Engine::Signal<bool>& towerLevelPass = *new Engine::Signal<bool>();
    static inline Engine::Signal<int>& difficultySelect = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& cardSelectStart = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& cardSelectEnd = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& cardUse = *new Engine::Signal<int>();
    static inline Engine::Signal<int>& cardUseClose = *new Engine::Signal<int>();
    static inline Engine::Signal<>& towerRewardClose = *new Engine::Signal<>();
    static inline Engine::Signal<>& towerCameraMoveEnd = *new Engine::Signal<>();
    static inline Engine::Signal<>& towerKitChange = *new Engine::Signal<>();
};

} // namespace Vek::Module
