#pragma once
// Process-wide time signals that features follow without a sender at hand. The game
// reset has no sender in the client: the features that follow it redraw when a later
// part raises it. The recover signal is raised once a reconnect's resynchronisation
// has asked every model for its data. (The pause signal is the time manager's own.)

#include "engine/inject/Signal.h"

namespace Vek::Core {

struct TimeSignal {
    // Never destroyed: listeners of features torn down at exit still remove themselves.
    static inline Engine::Signal<>& gameResetSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& gameRecoverSignal = *new Engine::Signal<>();
};

} // namespace Vek::Core
