#pragma once
// The single conditions of a hero's step-up line, each one number compared with its
// threshold and compared again on the one signal that changes that number.

#include "heroes/watchers/ValueWatcher.h"

namespace Vek::Module::Hero {

class GrowupVO;
class HeroInfo;
class HeroUpstepModel;
class HeroVO;
class UpstepVO;

// The slot is closed: reads 1 while closed, 2 once open; follows the slot's openChange.
class HeroGrowupStateWatcher final : public ValueWatcher {
public:
    HeroGrowupStateWatcher(Watcher::WatcherAction action, GrowupVO& slot);
};

// The step can be taken (CAN_ACTIVED); follows the step's stateChange.
class HeroUpstepStateWatcher final : public ValueWatcher {
public:
    HeroUpstepStateWatcher(Watcher::WatcherAction action, UpstepVO& step);
};

// The hero's spare copies reach `need`; follows the roster list.
class HeroCardWatcher final : public ValueWatcher {
public:
    HeroCardWatcher(int need, Watcher::WatcherAction action, HeroUpstepModel& model);
};

// The violet step (low 7 bits of the stage word) reaches `limit`.
class VioletStageWatcher final : public ValueWatcher {
public:
    VioletStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero);
};

class CarmotStageWatcher final : public ValueWatcher {
public:
    CarmotStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero);
};

// Compared as the readiness check does: destiny level - 1 at least `limit`, so the red
// point never lights for a step the check refuses.
class DarkStageWatcher final : public ValueWatcher {
public:
    DarkStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero);
};

// The hero's potential reaches `limit`; follows the hero's propeChange.
class HeroPotentialWatcher final : public ValueWatcher {
public:
    HeroPotentialWatcher(int limit, Watcher::WatcherAction action, HeroInfo& hero);
};

// Five owned heroes have reached `stepLimit`; follows the step-up replies.
class TotalHeroStepWatcher final : public ValueWatcher {
public:
    static constexpr int kHeroes = 5;
    TotalHeroStepWatcher(int stepLimit, Watcher::WatcherAction action);
};

} // namespace Vek::Module::Hero
