#pragma once
// A row of star sprites drawing a hero's stars: star i is lit below the step's star
// level with the lit sprite of the step's colour, otherwise unlit. A lit star that
// already shows the right sprite keeps it and does not replay its twinkle.

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Vek::Module::Hero {

class HeroInfo;
class UpstepVO;

class StarContainer : public Engine::CloneableComponent<StarContainer> {
public:
    static constexpr std::string_view kLit = "T_CommonUI_Star";
    static constexpr std::string_view kUnlit = "T_CommonUI_StarDark2";
    static constexpr const char* kTwinkle = "star_small_animation";

    std::string_view TypeName() const override { return "StarContainer"; }

    // Returns how many stars replayed their twinkle.
    int refreshStar(UpstepVO* step, bool hasAnimation);
    // The hero's highest opened step, never animated.
    void refreshStar(const HeroInfo& hero);
    void clean() { refreshStar(nullptr, false); }
    // Only the step's stars shown, lit in its colour, the others hidden; no twinkle.
    void resetStar(UpstepVO* step);
    // The star sprites are the children named star0, star1, ... in order.
    static std::string LitName(int color) { return std::string(kLit) + std::to_string(color); }
};

} // namespace Vek::Module::Hero
