#pragma once
// The second tournament's signals: one static set, raised by its service and followed by
// its windows while they are shown.

#include "engine/inject/Signal.h"

namespace Vek::Module::NationWar {

struct GlobalPVPExSignal {
    // The stage, the own place or the final bracket changed.
    static inline Engine::Signal<> mainGroupChangeSignal;
    // The viewed sub-group's players changed.
    static inline Engine::Signal<> subGroupChangeSignal;
    // The own bets and flowers changed.
    static inline Engine::Signal<> supportListChangeSignal;
};

} // namespace Vek::Module::NationWar
