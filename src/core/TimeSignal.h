#pragma once
// Process-wide time signals that features follow without a sender at hand. The game
// reset has no sender in the client: the features that follow it redraw when a later
// part raises it.

#include "engine/inject/Signal.h"

namespace Vek::Core {

struct TimeSignal {
    // Never destroyed: listeners of features torn down at exit still remove themselves.
    static inline Engine::Signal<>& gameResetSignal = *new Engine::Signal<>();
};

} // namespace Vek::Core
