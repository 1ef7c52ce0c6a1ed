#pragma once
// Dispatched once, at the end of the context's start; its command starts the game flow.

#include "engine/inject/Signal.h"

namespace Vek::Core {

class StartupSignal : public Engine::Signal<> {};

} // namespace Vek::Core
