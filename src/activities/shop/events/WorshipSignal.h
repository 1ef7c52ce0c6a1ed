/*
 * Declares the static signals through which the worship code talks without holding references to
 * each other.
 */
#pragma once
// Process-wide signals the worship windows follow.

#include "engine/inject/Signal.h"

namespace Vek::Module::Worship {

struct WorshipSignal {
    static inline Engine::Signal<> worshipSignal;
    static inline Engine::Signal<> selectSignal;
    static inline Engine::Signal<> worshipPassDay;
    // Carries the id of the clicked hero.
    static inline Engine::Signal<int> btnChangeSignal;
    static inline Engine::Signal<> tweenFinishSignal;
};

} // namespace Vek::Module::Worship
