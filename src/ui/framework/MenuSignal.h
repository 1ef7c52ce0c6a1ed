#pragma once
// The window signals, each carrying a menu id.

#include "ui/framework/Hook.h"

namespace Vek::Module::UI {

struct MenuSignal {
    static IdSignal menuOpenSignal;        // a window has been shown
    static IdSignal menuOpenFinishSignal;  // it counts as fully open
    static IdSignal menuCloseFinishSignal; // it counts as fully closed (before menuCloseSignal)
    static IdSignal menuCloseSignal;       // it is about to be destroyed or hidden
    static IdSignal windowCreateFinishSignal;
};

} // namespace Vek::Module::UI
