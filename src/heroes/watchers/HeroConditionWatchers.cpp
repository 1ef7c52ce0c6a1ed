/*
 * Each watcher here joins a threshold and a comparison with a function that reads the current
 * number, then follows the signal on which that number is compared again. The readers that work on
 * a slot, step, model or hero hold it by reference, so that object must outlive the watcher.
 */
#include "heroes/watchers/HeroConditionWatchers.h"

#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Hero {

HeroGrowupStateWatcher::HeroGrowupStateWatcher(Watcher::WatcherAction action, GrowupVO& slot)
    : ValueWatcher(1, "==", std::move(action), [&slot] { return slot.open() ? 2 : 1; }) {
    Follow(slot.openChange);
}

// A step already reached reads 0 just like one that cannot be taken yet.
HeroUpstepStateWatcher::HeroUpstepStateWatcher(Watcher::WatcherAction action, UpstepVO& step)
    : ValueWatcher(1, "==", std::move(action),
                   [&step] { return step.State() == StarState::CAN_ACTIVED ? 1 : 0; }) {
    Follow(step.stateChange);
}

HeroCardWatcher::HeroCardWatcher(int need, Watcher::WatcherAction action, HeroUpstepModel& model)
    : ValueWatcher(need, ">=", std::move(action), [&model] { return model.FreeCardCount(); }) {
    FollowIf(*this, HeroWatcherSignals::heroList);
}

// The mask keeps higher bits from passing the limit: a stage word of 131 reads as 3, so a limit of
// 5 is not met.
VioletStageWatcher::VioletStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero)
    : ValueWatcher(limit, ">=", std::move(action),
                   [&hero] { return static_cast<int>(hero.violetStage & 0x7Fu); }) {
    FollowIf(*this, HeroWatcherSignals::violet);
}

CarmotStageWatcher::CarmotStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero)
    : ValueWatcher(limit, ">=", std::move(action), [&hero] { return hero.carmotBloodLv; }) {
    FollowIf(*this, HeroWatcherSignals::carmot);
}

// Destiny level 3 reads as 2, which meets a limit of 2 but not one of 3.
DarkStageWatcher::DarkStageWatcher(int limit, Watcher::WatcherAction action, HeroVO& hero)
    : ValueWatcher(limit, ">=", std::move(action), [&hero] { return hero.darkDestinyLevel - 1; }) {
    FollowIf(*this, HeroWatcherSignals::dark);
}

// Takes the hero info itself, so the caller must check that the hero has one.
HeroPotentialWatcher::HeroPotentialWatcher(int limit, Watcher::WatcherAction action, HeroInfo& hero)
    : ValueWatcher(limit, ">=", std::move(action), [&hero] { return hero.potential(); }) {
    Follow(hero.propeChange);
}

TotalHeroStepWatcher::TotalHeroStepWatcher(int stepLimit, Watcher::WatcherAction action)
    : ValueWatcher(kHeroes, ">=", std::move(action),
                   [stepLimit] { return HeroManager::CheckCardUpstep(stepLimit); }) {
    FollowIf(*this, HeroWatcherSignals::upstep);
}

} // namespace Vek::Module::Hero
