#pragma once
// The formation model's three signals and the view signals their commands raise, so
// that screens and other features never hang on the model directly.

#include "engine/inject/Signal.h"

namespace Vek::Module::UIFormation {

// The current formation or the five team slots changed.
class FormationChangeSignal : public Engine::Signal<> {};
// A formation technology changed level (its id).
class FormationTechChangeSignal : public Engine::Signal<int> {};
// The server confirmed a team change.
class FormationHeroChangeSignal : public Engine::Signal<> {};

class FormationViewChangeSignal : public Engine::Signal<> {};
class FormationTechViewChangeSignal : public Engine::Signal<int> {};
class FormationHeroViewChangeSignal : public Engine::Signal<> {};

} // namespace Vek::Module::UIFormation
