#pragma once
// The two faces of the hero window's card. The front: full-body picture, name,
// potential, unit type, the quality tints of the display colour (2 to 7) and the stars;
// a dark hero shows its dark card face instead of the quality frame, a violet hero the
// violet corner borders. The back: name, unit and hero type, stars and one value label
// per card attribute. Both follow the shown hero's attribute changes.
// Front parts: "heroColor_0", "heroColor_2" (optional), "heroPicture", "heroName",
// "heroUnitType", "heroPotential", "starContainer", "cardDarkHero", and the optional
// corner group "fixObj" with "fixObj/cardBorderTL" and "fixObj/cardBorderTR".
// Back parts: "nameLabel", "unitTypeLabel", "heroTypeLabel", "starContainer",
// "labels/label<i>".

#include "engine/scene/Vector.h"
#include "heroes/window/HeroCardPanels.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vek::Module::Hero {

// The unit-type sprite of a hero ("UnitType_" and its hero type, 1 for type 0).
std::string UnitTypeSprite(const HeroInfo& hero);
// The unit-type sprite and the two quality tints of a card face.
void PaintCardFace(Engine::GameObject* card, const HeroInfo& hero, int colour);

class UIHeroCardFront : public Engine::CloneableComponent<UIHeroCardFront, HeroSetView> {
public:
    static constexpr int kLowestColour = 2, kHighestColour = 7;
    static constexpr Engine::Vector3 kDarkBorderTL{33.f, -30.f, 0.f}, kBorderTL{20.f, -20.f, 0.f};
    static constexpr Engine::Vector3 kDarkBorderTR{304.f, -30.f, 0.f}, kBorderTR{318.f, -20.f, 0.f};

    UIHeroCardFront() = default;
    UIHeroCardFront(const UIHeroCardFront& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroCardFront"; }

    static std::string DarkFace(int colour, int destiny);
    static std::string VioletBorder(int colour);

    void resetHero(HeroInfoPtr value) override;
    void RefreshImage();
    void refreshCardBorderPosition(bool isDarkHero);
    // Set while another player's heroes are shown: what the card reads of that player (its
    // avatar word); otherwise the account's activated avatars show.
    std::optional<std::uint64_t> otherInfo;

private:
    void refreshProps();
    PropeFollower follow_;
    HeroInfoPtr shown_;
};

class UIHeroCardBack : public Engine::CloneableComponent<UIHeroCardBack, HeroSetView> {
public:
    UIHeroCardBack() = default;
    UIHeroCardBack(const UIHeroCardBack& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroCardBack"; }

    void resetHero(HeroInfoPtr value) override;
    void RefreshProps();

private:
    PropeFollower follow_;
    HeroInfoPtr shown_;
};

} // namespace Vek::Module::Hero
