/*
 * Draws a step's star level and colour onto the children star0, star1 and so on, either dimming
 * the stars beyond the level (refreshStar) or hiding them (resetStar).
 */
#include "heroes/window/StarContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"

namespace Vek::Module::Hero {

int StarContainer::refreshStar(UpstepVO* step, bool hasAnimation) {
    const int lit = step ? step->starLevel() : 0;
    const std::string litName = step ? LitName(step->color()) : std::string();
    int twinkles = 0;
    // The row ends at the first missing number, so the names must run without gaps. A level of 3
    // lights star0 to star2.
    for (int i = 0;; ++i) {
        Engine::GameObject* star = GetGameObject()->FindChild("star" + std::to_string(i));
        if (!star) break;
        auto* sprite = star->GetComponent<Engine::UISprite>();
        if (!sprite) continue;
        if (i >= lit) {
            sprite->spriteName = std::string(kUnlit);
            continue;
        }
        // The sprite name serves as the memory of what was lit: going from level 2 to 3 in one
        // colour twinkles only star2, while a new colour twinkles every lit star.
        if (sprite->spriteName == litName) continue;
        sprite->spriteName = litName;
        if (!hasAnimation) continue;
        ++twinkles;
        if (auto* clip = star->GetComponent<Engine::Animation>()) clip->Play(kTwinkle);
    }
    return twinkles;
}

void StarContainer::resetStar(UpstepVO* step) {
    const int lit = step ? step->starLevel() : 0;
    for (int i = 0;; ++i) {
        Engine::GameObject* star = GetGameObject()->FindChild("star" + std::to_string(i));
        if (!star) break;
        star->SetActive(i < lit);
        // The step is read only for i below lit, which a null step, with lit at 0, never reaches.
        if (auto* sprite = star->GetComponent<Engine::UISprite>(); sprite && i < lit)
            sprite->spriteName = LitName(step->color());
    }
}

// A hero without a heroVO or step model gets a null step and so a fully unlit row.
void StarContainer::refreshStar(const HeroInfo& hero) {
    HeroUpstepModel* model = hero.heroVO ? HeroUpstepModel::Of(*hero.heroVO) : nullptr;
    refreshStar(model ? model->MaxOpenedUpstepVO() : nullptr, false);
}

} // namespace Vek::Module::Hero
