#pragma once
// The lord's skills as the server reports them: one record per skill row (entry i is
// skill i + 1), the four slots, and the last equip result the windows animate.

#include "heroes/lordskills/MasterSkillTables.h"

#include <vector>

namespace Vek::Module::MasterSkill {

struct MasterSkillVO {
    int skillId = 0;
    bool isOpen = false;
    bool isEquip = false;
    // Unlocked since the lord-skill window was last closed.
    bool isNew = false;
    const MasterSkillConfig* config = nullptr;
};

struct MasterSkillGridVO {
    int posId = 0;
    int skillId = 0; // 0: empty
    bool isOpen = false;
    bool isEquip = false;
    MasterSkillVO* skillVo = nullptr;
    const MasterSkillGridConfig* config = nullptr;
};

struct MasterSkillModel {
    static constexpr int MAX_GRID_COUNT = 4;

    int openGridCount = 0;
    std::vector<MasterSkillVO> skillVOs;
    std::vector<MasterSkillGridVO> gridVOs;
    std::vector<int> equipSkillIds;
    int currentEquipSkillId = 0;
    int currentEquipPosId = 0;
    bool currentEquipStats = false;
};

} // namespace Vek::Module::MasterSkill
