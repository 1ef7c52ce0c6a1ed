#include "battle/results/BattlePointViewManager.h"

namespace Vek::Module::Battle {

void BattlePointViewManager::Initialize() {
    Logout();
    totalBattlePoints = currentTotal ? currentTotal() : 0;
    if (pointsChangeSignal != nullptr) listener_ = pointsChangeSignal->AddListener([this] { showPanel(); });
}

void BattlePointViewManager::showPanel() {
    if (!gameStarted || !gameStarted()) return;
    const std::uint64_t old = totalBattlePoints;
    const std::uint64_t now = currentTotal ? currentTotal() : 0;
    if (old < now && openPopup) openPopup(old);
    totalBattlePoints = now;
}

void BattlePointViewManager::Logout() {
    if (pointsChangeSignal != nullptr && listener_ != 0) pointsChangeSignal->RemoveListener(listener_);
    listener_ = 0;
}

} // namespace Vek::Module::Battle
