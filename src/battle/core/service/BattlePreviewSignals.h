#pragma once
// What the generic battle handler announces: a battle it served was closed (with its
// record). The close of a settled battle's preview goes out on the application's
// BattlePreviewCloseSignal (1 for a win, 0 for a loss).

#include "engine/inject/Signal.h"

namespace Vek::Module::Battle {

class BattleVO;

class BattleExitSignal : public Engine::Signal<BattleVO&> {};

} // namespace Vek::Module::Battle
