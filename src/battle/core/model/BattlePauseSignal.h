#pragma once
// Pauses (true) or resumes (false) the running battle for a pause type
// (BattlePauseType); without a running battle nothing happens.

#include "engine/inject/Signal.h"

namespace Vek::Module::Battle {

class BattlePauseSignal : public Engine::Signal<int, bool> {};

} // namespace Vek::Module::Battle
