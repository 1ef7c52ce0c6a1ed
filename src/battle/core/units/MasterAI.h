#pragma once
// The least form of the lord's unit: a hero whose full gauge casts its master skills
// in turn. The skill code completes the casts.

#include "battle/core/units/HeroAI.h"

#include <vector>

namespace Vek::Module::Battle {

class SkillData;

class MasterAI : public HeroAI {
public:
    std::vector<const SkillData*> masterSkills;
    int masterSkillIndex = 0;

    bool IsMaster() const override { return true; }

    // A full gauge and a skill left to cast.
    virtual bool CanCastSkill() const;
    // Spends the gauge on the next master skill and tells the lord's listeners.
    virtual void CastNextMasterSkill();
    // Casts master skill `index` on a full gauge; answers whether it cast.
    bool CastMasterSkill(int index);
};

} // namespace Vek::Module::Battle
