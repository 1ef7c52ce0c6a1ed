#pragma once
// The schedule's signals, shared by the whole client.

#include "engine/inject/Signal.h"

namespace Vek::Module::Activity {

struct ActControlSignal {
    // An entry opened or closed: activity id, menu id, open.
    static inline Engine::Signal<int, int, bool> actStateChangeSignal;
    // Declared for the scripts; nothing raises it.
    static inline Engine::Signal<> actModelInitSignal;
    // The player changed a push switch; the schedule registers its tags again.
    static inline Engine::Signal<> localNotificaitonChangeSignal;
};

} // namespace Vek::Module::Activity
