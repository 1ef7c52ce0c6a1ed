#pragma once
// The schedule's signals, shared by the whole client.

#include "engine/inject/Signal.h"

namespace Vek::Module::Activity {

// The signals are never destroyed: services and windows that listen may be torn down
// after the program's statics.
struct ActControlSignal {
    // An entry opened or closed: activity id, menu id, open.
    static inline Engine::Signal<int, int, bool>& actStateChangeSignal =
        *new Engine::Signal<int, int, bool>();
    // Declared for the scripts; nothing raises it.
    static inline Engine::Signal<>& actModelInitSignal = *new Engine::Signal<>();
    // The player changed a push switch; the schedule registers its tags again.
    static inline Engine::Signal<>& localNotificaitonChangeSignal = *new Engine::Signal<>();
};

} // namespace Vek::Module::Activity
