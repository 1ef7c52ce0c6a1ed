#include "battle/core/units/UnitAI.h"

namespace Vek::Module::Battle {

void UnitAI::Search() {
    if (state() == UnitState::DIE || state() == UnitState::WIN) return;
    ++searches;
    state(UnitState::SEARCH);
}

} // namespace Vek::Module::Battle
