#pragma once
// A hero's skill entry as the skill lists show it: its kind, colour, texts and icon,
// and whether the hero has it (a step's gift is activated once the step is reached).
// The coloured names are kept until the texts or the colour they were made from change
// (a dark hero's entries take new texts when the hero's destiny changes).

#include "engine/inject/Signal.h"

#include <functional>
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

    // skillName in the entry's colour.
    const std::string& ColorName();
    // name + ":" + skillName in the entry's colour.
    const std::string& FullName();

    Engine::Signal<> change;
    int id = 0;
    SkillType type = SkillType::Gifts;
    int showPotential = 0;
    int color = 2;
    std::string name = DefaultName();
    std::string skillName = DefaultSkillName();
    std::string description = "Skill Description";
    // A skill whose tips are written from live data sets this; the tips use it over `description`.
    std::function<std::string()> fulldescriptionFunc;
    int sortId = 0;
    std::string asset = "T_SkillIcon_0";

private:
    static std::string DefaultName();
    static std::string DefaultSkillName();

    // A coloured text and what it was made from.
    struct Coloured {
        std::string source;
        int color = -1;
        std::string text;
        const std::string& For(std::string from, int withColor);
    };

    bool _activated = false;
    Coloured _colorName, _fullName;
};

} // namespace Vek::Module::Hero
