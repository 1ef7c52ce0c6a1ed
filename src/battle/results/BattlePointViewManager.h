#pragma once
// Watches the total battle points of the player's fighting heroes from game start to
// logout and opens the battle-point pop-up (menu 65) whenever the total rises, starting
// from the old total. A fall is remembered silently; outside the started game the
// watch ignores the signal without updating its total.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>

namespace Vek::Module::Battle {

class BattlePointViewManager {
public:
    static constexpr int kMenuId = 65;

    Core::Hook<std::uint64_t()> currentTotal{"BattlePointViewManager.currentTotal"};
    Core::Hook<bool()> gameStarted{"BattlePointViewManager.gameStarted"};
    // Opens the pop-up (through the menu cache) counting up from the old total.
    Core::Hook<void(std::uint64_t oldTotal)> openPopup{"BattlePointViewManager.openPopup"};
    Engine::Signal<>* pointsChangeSignal = nullptr;
    std::uint64_t totalBattlePoints = 0;

    void Initialize();
    void showPanel();
    void Logout();

private:
    Engine::ListenerId listener_ = 0;
};

} // namespace Vek::Module::Battle
