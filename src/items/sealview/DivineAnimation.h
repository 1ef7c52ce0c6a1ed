#pragma once
// A horoscope die: `play` restarts the die's animation of a symbol, 1 sun, 2 moon and any
// other value star, and shows the symbol's picture.

#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::Seal {

class DivineAnimation : public Engine::CloneableComponent<DivineAnimation> {
public:
    static constexpr const char* kSun = "shaizi_sun";
    static constexpr const char* kMoon = "shaizi_moon";
    static constexpr const char* kStar = "shaizi_star";

    DivineAnimation() = default;
    DivineAnimation(const DivineAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DivineAnimation"; }

    // The animation of a symbol.
    static const char* ClipOf(int symbol);
    void play(int symbol);
};

} // namespace Vek::Module::Seal
