#include "battle/core/units/MasterAI.h"

namespace Vek::Module::Battle {

bool MasterAI::CanCastSkill() const {
    return mp >= mpMax && masterSkillIndex < static_cast<int>(masterSkills.size());
}

void MasterAI::CastNextMasterSkill() {
    if (CanCastSkill() && CastMasterSkill(masterSkillIndex)) ++masterSkillIndex;
}

bool MasterAI::CastMasterSkill(int index) {
    if (mp < mpMax || index < 0 || index >= static_cast<int>(masterSkills.size())) return false;
    OnSkillCastExt.Dispatch(this, index);
    ChangeGauge(-mpMax);
    NotifyMasterSkill(index);
    return true;
}

} // namespace Vek::Module::Battle
