/*
 * Explicit instantiation makes this file emit all the template's members for these three bases.
 */
#include "battle/ai/units/ControlledUnit.h"

namespace Vek::Module::Battle {

template class ControlledUnit<HeroAI>;
template class ControlledUnit<MasterAI>;
template class ControlledUnit<UnitAI>;

} // namespace Vek::Module::Battle
