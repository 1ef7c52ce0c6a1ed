#pragma once
// The red-hero dungeon's signals that the quest window raises: the dungeon window
// re-reads its chapters' quest marks (QuestManager::CheckTrialDupRed) when it hears it.

#include "engine/inject/Signal.h"

namespace Vek::Module::Activity {

struct TrialDupSignal {
    static inline Engine::Signal<> TrialDupCheckQuestSignal;
};

} // namespace Vek::Module::Activity
