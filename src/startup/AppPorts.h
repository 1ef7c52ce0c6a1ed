#pragma once
// What the application commands reach in the feature subsystems. The core never
// includes a feature: each feature (or the program) fills its slot once at start.
// Every slot starts on its neutral default (core/PortDefault.h), so a command of a build
// without that subsystem skips the step: nothing is refreshed, no flag is set, no window
// opens, and the port says so once.

#include <functional>
#include <memory>
#include <utility>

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

    std::shared_ptr<IGameStartSteps> gameStart;
    // The user data's flags: the player information and the first quest list arrived.
    std::function<bool()> isAccountInfoInited;
    std::function<bool()> isGameInfoInited;
    // The newbie guide: starts following the player; whether it leads a new user.
    std::function<void()> guideStartListening;
    std::function<bool()> isNewUser;
    std::function<void(int menuId)> openMenu;
    // The saved local data of mail, guild war and horse racing. Each of them chains its
    // load onto this, so it starts as a load of nothing rather than a default to report.
    std::function<void()> loadAccountLocalData;
    // The scene root's revision-update panel.
    std::function<void(int textId, bool progressBar)> showRevisionPanel;
    std::function<void()> hideRevisionPanel;
    // The configuration manager: status Init, tables registered, loading started.
    std::function<void()> startConfigLoad;
    // The scene root's deferred object (it carries the battle manager).
    std::function<void()> initDefer;
    // The attribute manager's Initialize.
    std::function<void()> initAttributeManager;
    // Horse skills of all heroes and the horse farm data.
    std::function<void()> refreshHorseData;
    // The account model binds the currency counts to the item store's currency items.
    std::function<void()> initCurrencyItems;

    // The process-wide set the commands use.
    static AppPorts& Current();
};

} // namespace Vek::Core
