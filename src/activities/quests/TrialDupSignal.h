#pragma once
// The red-hero dungeon's signals that the quest window raises: the dungeon window
// re-reads its chapters' quest marks (QuestManager::CheckTrialDupRed) when it hears it.

#include "engine/inject/Signal.h"

namespace Vek::Module::Activity {

// The signals are never destroyed: services and windows that listen may be torn down
// after the program's statics.
struct TrialDupSignal {
    static inline Engine::Signal<>& TrialDupCheckQuestSignal = *new Engine::Signal<>();
};

} // namespace Vek::Module::Activity
