#include "battle/core/units/MasterAI.h"

namespace Vek::Module::Battle {

bool MasterAI::CanCastSkill() const {
    return mp >= mpMax && masterSkillIndex < static_cast<int>(masterSkills.size());
}

void MasterAI::CastNextMasterSkill() {
    if (!CanCastSkill()) return;
    ChangeGauge(-mpMax);
    NotifyMasterSkill(masterSkillIndex++);
}

} // namespace Vek::Module::Battle
