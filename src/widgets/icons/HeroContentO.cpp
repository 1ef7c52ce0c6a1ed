/*
 * Fills a hero head inside an item icon, either from an item through UpdateIcon or straight from a
 * hero through UpdateHeroIcon. Both set the portrait, then the state mark, the frame and the stars
 * with the name. The hero's colour picks the frame: below 10 the border sprite, from 10 up a
 * separate image, and 8 and 9 add an ornament on top of the border. The image and the ornament are
 * created the first time they are needed if the template has none, then kept and reused.
 */
#include "widgets/icons/HeroContentO.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

namespace {
// First colour drawn with the dark image instead of the border. The tests against 9 in
// updateBorder and updateFix express the same boundary, so they have to change together with it.
constexpr int kContentDarkColor = 10;
}

// Passes each widget pointer declared by this class through the clone map, after the base has
// handled its own; a new pointer field needs a line here too.
void HeroContentO::RemapReferences(const Engine::CloneMap& map) {
    BaseItemContent::RemapReferences(map);
    statusSprite = map.Map(statusSprite);
    bgDarkHero = map.Map(bgDarkHero);
    fixDarkHero = map.Map(fixDarkHero);
    heroName = map.Map(heroName);
    starsBord = map.Map(starsBord);
    for (auto*& s : stars) s = map.Map(s);
    _violetGoldFixSprite = map.Map(_violetGoldFixSprite);
}

void HeroContentO::UpdateDepth(int d) {
    SetDepth(border, d + 1);
    SetDepth(icon, d + 2);
    for (auto* star : stars) SetDepth(star, d + 3);
}

void HeroContentO::UpdateIcon() {
    if (!source) return;
    if (icon) icon->AssetName(source->AssetName());
    // A source that is not a HeroItem gets only its portrait. A HeroItem without hero data still
    // shows its stars, with an empty name, while state and frame stay as they were.
    const auto* card = dynamic_cast<const HeroItem*>(source.get());
    auto hero = card ? card->Data() : nullptr;
    if (hero) {
        updateHeroState(*hero);
        updateBorder(*hero, false);
    }
    if (card) ShowStars(card->StarColor(), card->StarCount(), hero ? hero->htmlName() : std::string());
}

void HeroContentO::UpdateHeroIcon(const IHeadHero& hero) {
    if (icon) icon->AssetName(hero.AssetHead());
    updateHeroState(hero);
    updateBorder(hero, true);
    // At most three stars are shown here: a star level of 5 gives 3, a level of 2 gives 2.
    ShowStars(hero.starColor(), std::min(hero.starLevel(), 3), hero.htmlName());
}

void HeroContentO::ShowStars(int color, int n, const std::string& name) {
    bool any = false;
    const bool hidden = (itmHideFlag & Star) != 0;
    for (std::size_t j = 0; j < stars.size(); ++j) {
        if (stars[j] == nullptr) continue;
        // The first n sprites are shown, so n = 3 with five sprites shows indexes 0 to 2; the Star
        // hide flag turns off every sprite and, through any, the background as well.
        const bool shown = int(j) < n && !hidden;
        Show(stars[j], shown);
        stars[j]->spriteName = GetSquareStar(color);
        any = any || shown;
    }
    Show(starsBord, any);
    if (heroName) heroName->text(name);
    if (n > 0 && !stars.empty()) {
        std::vector<Engine::UIWidget*> widgets(stars.begin(), stars.end());
        // The count is capped at the number of sprites, since n comes from the hero or item and
        // may exceed what the template holds.
        Utils::TransformUtils::HorizonQueueAlignCenter(widgets, 0, std::min<int>(n, int(widgets.size())),
                                                       kStarPadding, 0);
    }
}

void HeroContentO::updateHeroState(const IHeadHero& hero) {
    if (statusSprite) {
        switch (hero.state()) {
            case HeroState::Fight:
                statusSprite->spriteName = "HeroInBattle";
                Show(statusSprite, true);
                break;
            case HeroState::Exit_Team:
                statusSprite->spriteName = "HeroInYoke";
                Show(statusSprite, true);
                break;
            default:
                Show(statusSprite, false);
        }
    }
    // The ornament is refreshed even when there is no status sprite, so this call stays outside
    // the check.
    updateFix(hero);
}

void HeroContentO::updateBorder(const IHeadHero& hero, bool battleResult) {
    const int c = hero.color();
    Show(border, c < kContentDarkColor);
    Show(bgDarkHero, c > 9);
    if (c < kContentDarkColor) {
        if (border) border->spriteName = "T_Head_Icon" + std::to_string(c);
        return;
    }
    // Reached only for colours from 10 up. The image is made once and stored in the field, so
    // later heroes reuse it along with the parent chosen on that first call.
    if (bgDarkHero == nullptr) {
        Engine::GameObject* parent =
            battleResult || border == nullptr ? GetGameObject() : border->GetGameObject()->Parent();
        auto* object = Engine::GameObject::Create("image", parent);
        bgDarkHero = object->AddComponent<UIImage>();
        // One above the portrait, so the frame is drawn over it.
        if (icon) bgDarkHero->depth(icon->depth() + 1);
        object->SetLocalPosition({-4.f, 6.f, 0.f});
    }
    bgDarkHero->IsMakePixelPerfect(true);
    // Colour 10 with destiny 2 gives "T_Head_Icon10_2".
    bgDarkHero->AssetName("T_Head_Icon" + std::to_string(c) + "_" + std::to_string(hero.darkHeroDestiny()));
}

void HeroContentO::updateFix(const IHeadHero& hero) {
    const int c = hero.color();
    if (c > 9) {
        Show(_violetGoldFixSprite, false);
        return;
    }
    // Only 8 and 9 get past this test and the one above; 8 gives "T_Head_Icon_Fix8".
    if (c < 8) {
        Show(_violetGoldFixSprite, false);
        Show(fixDarkHero, false);
        return;
    }
    Show(fixDarkHero, false);
    const std::string name = "T_Head_Icon_Fix" + std::to_string(c);
    // The new sprite borrows the border's atlas, so without a border none is created.
    if (_violetGoldFixSprite == nullptr && border) {
        auto* object = Engine::GameObject::Create("fix", GetGameObject());
        _violetGoldFixSprite = object->AddComponent<Engine::UISprite>();
        _violetGoldFixSprite->atlas = border->atlas;
        // Atlas and name are set before MakePixelPerfect, which sizes the widget from its sprite.
        _violetGoldFixSprite->spriteName = name;
        if (statusSprite) _violetGoldFixSprite->depth(statusSprite->depth());
        _violetGoldFixSprite->MakePixelPerfect();
        object->SetLocalPosition({1.f, 43.f, 0.f});
    }
    if (_violetGoldFixSprite) {
        _violetGoldFixSprite->spriteName = name;
        Show(_violetGoldFixSprite, true);
    }
}

} // namespace Vek::Module::CommonUI
