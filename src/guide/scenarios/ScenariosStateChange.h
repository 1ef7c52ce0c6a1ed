#pragma once
// The scenario player's state (a ScenarioState as int) on every change; the automatic
// guides and the campaign follow it.

#include "engine/inject/Signal.h"

namespace Vek::Core {

class ScenariosStateChange : public Engine::Signal<int> {};

} // namespace Vek::Core
