/*
 * Measures each signal's total against the one remembered before it; Initialize takes the baseline
 * and starts listening, and Logout ends the listening.
 */
#include "battle/results/BattlePointViewManager.h"

#include "core/Debugger.h"

#include <string>

namespace Vek::Module::Battle {

// Logging out first removes an earlier listener, so a repeated Initialize does not answer one
// signal twice.
void BattlePointViewManager::Initialize() {
    Logout();
    totalBattlePoints = currentTotal ? currentTotal() : 0;
    if (pointsChangeSignal != nullptr) listener_ = pointsChangeSignal->AddListener([this] { showPanel(); });
}

void BattlePointViewManager::showPanel() {
    if (!gameStarted || !gameStarted()) return;
    const std::uint64_t old = totalBattlePoints;
    const std::uint64_t now = currentTotal ? currentTotal() : 0;
    if (old < now && openPopup) {
        Core::Debugger::Log("BattlePointViewManager: the fighting heroes' battle points rose from " +
                            std::to_string(old) + " to " + std::to_string(now));
        openPopup(old);
    }
    // Stored on a fall too: totals of 500, 300, 400 open one pop-up, counting from 300.
    totalBattlePoints = now;
}

void BattlePointViewManager::Logout() {
    if (pointsChangeSignal != nullptr && listener_ != 0) pointsChangeSignal->RemoveListener(listener_);
    listener_ = 0;
}

} // namespace Vek::Module::Battle
