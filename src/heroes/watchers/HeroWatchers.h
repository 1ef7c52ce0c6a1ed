#pragma once
// A hero's red-point watcher tree for its step-up line:
//
//   HeroWatcher (OR) ── HeroUpstepWatcher (AND, rebuilt for each current step):
//                    │     items of the step, step state, cards, account level, violet,
//                    │     carmot and dark stages, potential (above 180), five heroes
//                    │     at the step limit (while fewer than five are)
//                    └─ HeroGrowupVOWatcher per slot (AND): slot closed, its items held
//
// Every leaf follows the signal that changes its number, so the red point follows
// the hero, the roster, the items and the account without polling. At the top of the
// ladder the tree reports false whatever its children say.
//
// The dark stage is compared as the readiness check does (destiny level - 1 at least
// the row's limit), so the red point never lights for a step the check refuses.

#include "engine/inject/Signal.h"
#include "heroes/core/HeroGrowthLines.h"
#include "heroes/watchers/ReportingContainer.h"
#include "heroes/watchers/ValueWatcher.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class GrowupVO;
class HeroUpstepModel;
class HeroVO;
class UpstepVO;
struct ItemCost;

// AND of one held-count condition per item, each compared again when its item changes.
class HeroItemListWatcher final : public ReportingContainer {
public:
    HeroItemListWatcher(Watcher::WatcherAction action, const std::vector<ItemCost>& costs,
                        std::uint32_t heroUid);
    ~HeroItemListWatcher() override { clear(); }
};

class HeroGrowupVOWatcher final : public ReportingContainer {
public:
    HeroGrowupVOWatcher(Watcher::WatcherAction action, GrowupVO& slot);
    ~HeroGrowupVOWatcher() override { clear(); }
    void clear() override;

private:
    void AddItems();

    GrowupVO* slot_;
    Engine::ListenerId configListener_ = 0;
    std::shared_ptr<HeroItemListWatcher> items_;
};

class HeroUpstepWatcher final : public ReportingContainer {
public:
    HeroUpstepWatcher(Watcher::WatcherAction action, HeroUpstepModel& model);
    ~HeroUpstepWatcher() override { clear(); }
    void clear() override;

private:
    void Rebuild();

    HeroUpstepModel* model_;
    Engine::ListenerId upstepListener_ = 0;
};

// The step-up icon's conditions of the hero's next step, built once for the step that
// is current when it is made; the icon builds another for each hero it is given.
class UpsetWatcher final : public ReportingContainer {
public:
    UpsetWatcher(HeroUpstepModel& model, Watcher::WatcherAction action);
    ~UpsetWatcher() override { clear(); }
    void clear() override;
    UpstepVO* upstep() const { return _upstep; }
    HeroVO* hero() const { return _hero; }

private:
    UpstepVO* _upstep;
    HeroVO* _hero;
};

class HeroWatcher final : public IHeroWatcherTree {
public:
    explicit HeroWatcher(HeroVO& hero);
    ~HeroWatcher() override { clear(); }
    void clear() override;

    // Growth states made from now on build their tree when the roster starts it.
    static void Plug();

private:
    void OnResult(bool answer, int id);

    HeroVO* hero_;
    HeroUpstepModel* model_;
    std::unique_ptr<ReportingContainer> root_;
};

} // namespace Vek::Module::Hero
