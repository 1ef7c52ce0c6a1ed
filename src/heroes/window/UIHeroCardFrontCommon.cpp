#include "heroes/window/UIHeroCardFrontCommon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Hero {

void UIHeroCardFrontCommon::SetHero(HeroInfoPtr value) {
    if (!value) return;
    HeroSetView::SetHero(value);
    Engine::GameObject* card = GetGameObject();
    SetLabel(card, "heroName", value->config.name());
    SetLabel(card, "heroPotential", std::to_string(value->config.potential()));
    if (auto* unit = card->GetComponentAt<Engine::UISprite>("heroUnitType"))
        unit->spriteName = "UnitType_" + std::to_string(value->type() == 0 ? 1 : value->type());
    const Engine::Color tint =
        Utils::ColorUtil::GetColorByHeroQuality(std::max(value->color(), kLowestColour));
    for (const char* path : {"heroColor_0", "heroColor_2"})
        if (auto* sprite = card->GetComponentAt<Engine::UISprite>(path)) sprite->color = tint;
    if (auto* picture = card->GetComponentAt<CommonUI::UIImage>("heroPicture"))
        picture->AssetName(value->AssetCard());
}

} // namespace Vek::Module::Hero
