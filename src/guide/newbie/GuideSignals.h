#pragma once
// A context signal of the campaign that the guide follows (the campaign raises it).

#include "engine/inject/Signal.h"

namespace Vek::Core {

// The campaign passed the last level of a chapter (chapter id, grade).
class DungeonChapterPassDeferSignal : public Engine::Signal<int, int> {};

} // namespace Vek::Core
