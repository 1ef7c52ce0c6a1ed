#pragma once
// What the application commands reach in the feature subsystems. The core never
// includes a feature: each feature (or the program) plugs its hook once at start. An
// unplugged hook (core/Hook.h) skips its step and says so once.

#include <functional>
#include <memory>
#include <utility>
#include "core/Hook.h"

namespace Vek::Core {

// The features' part of the game start, in the order the game-start command runs it.
class IGameStartSteps {
public:
    virtual ~IGameStartSteps() = default;
    // The hero menu's red point from the fighting heroes.
    virtual void RefreshHeroMenuRedPoint() {}
    // Equipment state and sets of all heroes, item attributes marked dirty, assembly re-checked.
    virtual void RebuildHeroItems() {}
    // Yoke equipment, horse skills of all heroes, the horse farm data.
    virtual void RefreshYokesAndHorses() {}
    // The retained-asset list emptied, then the fighting heroes' avatars retained.
    virtual void RetainHeroAvatars() {}
    // Battle-point views, hero directory, per-second and regeneration hooks, plunder
    // model, currency binding, red points, weekly reset, lock state, solar term.
    virtual void StartFeatureHooks() {}
    // The game-start command's own assembly watcher.
    virtual void RecheckAssembly() {}
};

// A feature's steps added to another game start's: every step runs the inner one first; a
// feature overrides the steps it adds to and calls the base.
class ChainedGameStartSteps : public IGameStartSteps {
public:
    explicit ChainedGameStartSteps(std::shared_ptr<IGameStartSteps> inner) : inner_(std::move(inner)) {}

    void RefreshHeroMenuRedPoint() override {
        if (inner_) inner_->RefreshHeroMenuRedPoint();
    }
    void RebuildHeroItems() override {
        if (inner_) inner_->RebuildHeroItems();
    }
    void RefreshYokesAndHorses() override {
        if (inner_) inner_->RefreshYokesAndHorses();
    }
    void RetainHeroAvatars() override {
        if (inner_) inner_->RetainHeroAvatars();
    }
    void StartFeatureHooks() override {
        if (inner_) inner_->StartFeatureHooks();
    }
    void RecheckAssembly() override {
        if (inner_) inner_->RecheckAssembly();
    }

private:
    std::shared_ptr<IGameStartSteps> inner_;
};

struct AppPorts {
    AppPorts();

    Core::Hook<std::shared_ptr<IGameStartSteps>> gameStart;
    // The user data's flags: the player information and the first quest list arrived.
    Core::Hook<bool()> isAccountInfoInited{"AppPorts.isAccountInfoInited"};
    Core::Hook<bool()> isGameInfoInited{"AppPorts.isGameInfoInited"};
    // The newbie guide: starts following the player; whether it leads a new user.
    Core::Hook<void()> guideStartListening{"AppPorts.guideStartListening"};
    Core::Hook<bool()> isNewUser{"AppPorts.isNewUser"};
    Core::Hook<void(int menuId)> openMenu{"AppPorts.openMenu"};
    // The saved local data of mail, guild war and horse racing. Each of them chains its
    // load onto this, so it starts as a load of nothing rather than a default to report.
    Core::Hook<void()> loadAccountLocalData{"AppPorts.loadAccountLocalData"};
    // The scene root's revision-update panel.
    Core::Hook<void(int textId, bool progressBar)> showRevisionPanel{"AppPorts.showRevisionPanel"};
    Core::Hook<void()> hideRevisionPanel{"AppPorts.hideRevisionPanel"};
    // The configuration manager: status Init, tables registered, loading started.
    Core::Hook<void()> startConfigLoad{"AppPorts.startConfigLoad"};
    // The scene root's deferred object (it carries the battle manager).
    Core::Hook<void()> initDefer{"AppPorts.initDefer"};
    // The attribute manager's Initialize.
    Core::Hook<void()> initAttributeManager{"AppPorts.initAttributeManager"};
    // Horse skills of all heroes and the horse farm data.
    Core::Hook<void()> refreshHorseData{"AppPorts.refreshHorseData"};
    // The account model binds the currency counts to the item store's currency items.
    Core::Hook<void()> initCurrencyItems{"AppPorts.initCurrencyItems"};

    // The process-wide set the commands use.
    static AppPorts& Current();
};

} // namespace Vek::Core
