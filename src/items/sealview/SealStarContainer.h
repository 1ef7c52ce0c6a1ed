#pragma once
// A seal's star row: five star sprites, lit ones in the colour's sprite.

#include "engine/scene/Component.h"

namespace Vek::Module::Seal {

class SealStarContainer : public Engine::CloneableComponent<SealStarContainer> {
public:
    static constexpr int kStars = 5;
    std::string_view TypeName() const override { return "SealStarContainer"; }

    // Sprite i shows "seal_star" when i + 1 > star, else "star_color" + max(5, colour).
    void SetStar(int star, int colour);
};

} // namespace Vek::Module::Seal
