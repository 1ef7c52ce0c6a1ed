#pragma once
// Where an effect sits on a unit: its foot, body or head, with an offset turned by the
// unit when the offset is in the unit's own space; a hero's troop centres come from
// its legion.

#include "battle/core/data/BattleEnums.h"
#include "engine/scene/Vector.h"

namespace Vek::Module::Battle {

class UnitAI;

Engine::Vector3 GetTargetEffectPosition(const UnitAI* unit, EffectPosition position, Engine::Vector3 offset,
                                        EffectSpace space);

} // namespace Vek::Module::Battle
