#pragma once
// What the generic battle handler announces: a battle it served was closed (with its
// record), and the preview of a settled battle was closed (1 for a win, 0 for a loss).

#include "engine/inject/Signal.h"

namespace Vek::Module::Battle {

class BattleVO;

class BattleExitSignal : public Engine::Signal<BattleVO&> {};
class BattlePreviewCloseSignal : public Engine::Signal<int> {};

} // namespace Vek::Module::Battle
