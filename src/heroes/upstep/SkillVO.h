#pragma once
// A hero's skill entry as the skill lists show it: its kind, colour, texts and icon,
// and whether the hero has it (a step's gift is activated once the step is reached).

#include "engine/inject/Signal.h"

#include <string>

namespace Vek::Module::Hero {

enum class SkillType {
    MainSkill = 1,
    Gifts = 2,
    Legend = 3,
    RedHero = 4,
    VioletGoldHero = 5,
    CarmotHero = 6,
    DarkHero = 7
};

class SkillVO {
public:
    bool activated() const { return _activated; }
    // A different value is stored and raises change.
    void activated(bool value) {
        if (value == _activated) return;
        _activated = value;
        change.Dispatch();
    }

    Engine::Signal<> change;
    int id = 0;
    SkillType type = SkillType::Gifts;
    int color = 2;
    int sortId = 0;
    std::string skillName;
    std::string description = "Skill Description";
    std::string asset = "T_SkillIcon_0";

private:
    bool _activated = false;
};

} // namespace Vek::Module::Hero
