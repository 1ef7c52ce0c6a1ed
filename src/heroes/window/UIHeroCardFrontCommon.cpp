/*
 * Fills the plain front of a hero card with the hero's name, configured potential, colour face and
 * picture, on top of what HeroSetView does with the hero.
 */
#include "heroes/window/UIHeroCardFrontCommon.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/HeroCardFaces.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Hero {

// A null hero is ignored before the base sees it, so the card keeps the hero it had.
void UIHeroCardFrontCommon::SetHero(HeroInfoPtr value) {
    if (!value) return;
    HeroSetView::SetHero(value);
    Engine::GameObject* card = GetGameObject();
    SetLabel(card, "heroName", value->config.name());
    SetLabel(card, "heroPotential", std::to_string(value->config.potential()));
    // The plain front has no upper clamp: colour 10 tints as 10.
    PaintCardFace(card, *value, std::max(value->color(), kLowestColour));
    if (auto* picture = card->GetComponentAt<CommonUI::UIImage>("heroPicture"))
        picture->AssetName(value->AssetCard());
}

} // namespace Vek::Module::Hero
