#pragma once
// The red-hero dungeon's signals, class-level members created once. The quest window's
// check signal lives with the quests, which raise it.

#include "activities/quests/TrialDupSignal.h"
#include "engine/inject/Signal.h"

namespace Vek::Module::TrialDup {

struct TrialDupVO;

// Never destroyed: windows that listen may be torn down after the program's statics.
struct TrialDupSignal {
    static inline Engine::Signal<TrialDupVO*>& TRialDupSelectSignal = *new Engine::Signal<TrialDupVO*>();
    static inline Engine::Signal<>& TrialDupVOChangeSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& TrialDupUintStateChangeSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& TrialDupChallengeCountSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& TrialDupTaskRefreshSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& TrialDupUerDataUpLevelSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& BossWipeCellTweenFinishSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& TrialDupCheckQuestSignal =
        Activity::TrialDupSignal::TrialDupCheckQuestSignal;
};

} // namespace Vek::Module::TrialDup
