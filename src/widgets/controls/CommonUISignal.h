#pragma once
// Process-wide signals of the shared controls. Every enabled tab button listens to the
// tab selection; a feature may dispatch it itself to select a tab.

#include "engine/inject/Signal.h"

namespace Vek::Module::Widgets {

class CommonUISignal {
public:
    // Carries the id of the selected tab.
    static Engine::Signal<int>& tabButtonSelectSignal();
};

} // namespace Vek::Module::Widgets
