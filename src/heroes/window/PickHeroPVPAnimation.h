#pragma once
// The hero card of the pick-hero PvP screens, which the scripts drive.

#include "heroes/window/RingHeroCard.h"

namespace Vek::Module::Hero {

// The card of the pick-hero PvP screens: every card hides its rise effects and turns a
// second after the red middle.
class PickHeroPVPAnimation : public Engine::CloneableComponent<PickHeroPVPAnimation, RingHeroCard> {
public:
    static constexpr Style kStyle{"RoundAnimation_PickHeroPVP", "RoundAnimation_PickHero", 1.f};

    PickHeroPVPAnimation() : CloneableComponent(kStyle) {}
    PickHeroPVPAnimation(const PickHeroPVPAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PickHeroPVPAnimation"; }
};

} // namespace Vek::Module::Hero
