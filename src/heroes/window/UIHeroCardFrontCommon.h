#pragma once
// A plain card front for a hero of the hero table (the tavern's dealt cards, the hero
// directory): its name, table potential, unit type, full-body picture, and the two
// tints of its display colour.

#include "heroes/window/HeroSetView.h"

namespace Vek::Module::Hero {

class UIHeroCardFrontCommon : public Engine::CloneableComponent<UIHeroCardFrontCommon, HeroSetView> {
public:
    // Colours below this tint as it does.
    static constexpr int kLowestColour = 2;

    UIHeroCardFrontCommon() = default;
    UIHeroCardFrontCommon(const UIHeroCardFrontCommon& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroCardFrontCommon"; }

    // Nothing when `value` is absent.
    void SetHero(HeroInfoPtr value) override;
};

} // namespace Vek::Module::Hero
