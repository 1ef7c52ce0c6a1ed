#pragma once
// The states of the battle world: set-up, the walk onto the field, the hold for a
// cut-scene, the fight, the walk to the next wave, and the end.

namespace Vek::Module::Battle {

enum class BattleState : int {
    INVALID = 0,
    INIT = 1,
    ENTER = 2,
    READY = 3,
    BATTLE = 4,
    NEXT = 5,
    NEXT_LEAVE = 6,
    END = 7,
    BEFORE_END = 8,
};

} // namespace Vek::Module::Battle
