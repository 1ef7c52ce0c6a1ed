#pragma once
// One equipment step of a legend hero, copied out of its step row: the forge level at
// which it is taken, its materials ("id,count" entries), the hero copies it consumes,
// and its step skill.

#include <string>
#include <vector>

namespace Vek::Module::LegendEquip {

// Hero copies a step consumes: `num` copies of hero `id`.
struct HeroCard {
    int id = 0;
    int num = 0;
    bool operator==(const HeroCard&) const = default;
};

struct StepVO {
    int id = 0;
    int serial_id = 0;
    int stepLv = 0;
    int strengthenLv = 0;
    std::vector<std::string> goods;
    std::vector<HeroCard> hero_cards;
    std::string description;
    std::string skill_name;
    std::vector<int> props;
    std::string icon;
};

} // namespace Vek::Module::LegendEquip
