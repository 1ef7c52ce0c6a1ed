#pragma once
// How a row of the nobility ranking looks by the lord it shows: the king's and the two
// highest ranks' title sprites, crowns and backgrounds, and whether the title text shows.

#include <cstdint>
#include <string>

namespace Vek::Module::NationWar {

struct NobilityRankLook {
    bool titleText = false;
    std::string titleSprite; // empty: hidden
    std::string crownSprite; // empty: hidden
    std::string background;

    static NobilityRankLook Of(std::uint32_t lord, std::uint32_t faction);
};

} // namespace Vek::Module::NationWar
