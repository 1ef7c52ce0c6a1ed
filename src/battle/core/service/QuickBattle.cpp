/*
 * Runs the base window's start and then asks the battle manager for its quick battle, logging an
 * error without one.
 */
#include "battle/core/service/QuickBattle.h"

#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"

namespace Vek::Module::Battle {

void QuickBattle::Start() {
    Window::Start();
    if (BattleManager* manager = BattleManager::instance)
        manager->QuickBattle();
    else
        Core::Debugger::LogError("QuickBattle: no battle service");
}

} // namespace Vek::Module::Battle
