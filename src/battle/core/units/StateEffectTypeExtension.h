#pragma once
// Tests over state types that buffs, triggers and a unit's control share.

#include "battle/core/data/BattleEnums.h"

namespace Vek::Module::Battle {

class UnitAI;

class StateEffectTypeExtension {
public:
    // The states that take a unit's control away.
    static bool IsControl(StateEffectType type);
    // The controls and silence: a hero's resistance shortens the buffs that lay them.
    static bool IsLogicControl(StateEffectType type);
    // Whether the unit holds a state of the set, each state tested by its bit (its value
    // modulo 32), in the order of the values.
    static bool InState(int statebits, const UnitAI& unit);
};

} // namespace Vek::Module::Battle
