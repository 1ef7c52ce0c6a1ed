#pragma once
// The unit enumerations the battle core shares with the skill and behaviour code.

namespace Vek::Module::Battle {

enum class UnitState : int {
    IDLE = 0,
    PUSH = 1,
    FOLLOW = 2,
    MOVETO = 3,
    SEARCH = 4,
    CHASE = 5,
    COMBAT = 6,
    CONTROLLED = 7,
    DIE = 8,
    WIN = 9,
    INVALID = 10
};
enum class BattleUnitType : int { Hero = 0, Soldier = 1, Formation = 2, Skill = 3, Siege = 4 };

} // namespace Vek::Module::Battle
