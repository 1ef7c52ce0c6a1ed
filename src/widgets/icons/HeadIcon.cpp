/*
 * Shows a hero as a head icon. A call to source() hands over the hero record and redraws name,
 * picture, border, ornament, state marks and stars from it, then passes the record on to the
 * registered watchers. Parts are optional and are collected once, by Awake or by the first
 * source() call, whichever comes first. Which border and ornament appear depends on the hero's
 * colour, and the sprites for the higher colours are created on first need and then kept.
 */
#include "widgets/icons/HeadIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIDefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/UISound.h"
#include "widgets/icons/HeadWatchers.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <string>

namespace Vek::Module::CommonUI {

namespace {
void ShowHeadPart(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}
// From this colour up the head drops its border sprite and shows the bgDarkHero image instead.
constexpr int kDarkColor = 10;
} // namespace

// Copies member by member, so a new field has to be listed here, and in RemapReferences too if it
// points at a part. partsTaken_ and _watchers are left out, being the state of one icon rather
// than of its template.
HeadIcon::HeadIcon(const HeadIcon& other)
    : CloneableComponent(other),
      borderSp(other.borderSp),
      selectSp(other.selectSp),
      bgDarkHero(other.bgDarkHero),
      fixDarkHero(other.fixDarkHero),
      isCanDragScroll(other.isCanDragScroll),
      mDragScrollView(other.mDragScrollView),
      heroImage(other.heroImage),
      heroName(other.heroName),
      hasUnitType(other.hasUnitType),
      heroUnitType(other.heroUnitType),
      hasStar(other.hasStar),
      stars(other.stars),
      starBackground(other.starBackground),
      hasPointRed(other.hasPointRed),
      pointRed(other.pointRed),
      hasArrows(other.hasArrows),
      arrows(other.arrows),
      newSprite(other.newSprite),
      hasHeroState(other.hasHeroState),
      inBattle(other.inBattle),
      inYoke(other.inYoke),
      starWatcher(other.starWatcher),
      redPointWatcher(other.redPointWatcher),
      arrowWatcher(other.arrowWatcher),
      playAudio(other.playAudio),
      _violetGoldFixSprite(other._violetGoldFixSprite) {}

void HeadIcon::RemapReferences(const Engine::CloneMap& map) {
    for (Engine::UISprite** s : {&borderSp, &selectSp, &heroUnitType, &starBackground, &pointRed, &arrows,
                                 &newSprite, &inBattle, &inYoke, &_violetGoldFixSprite})
        *s = map.Map(*s);
    for (UIImage** i : {&bgDarkHero, &fixDarkHero, &heroImage}) *i = map.Map(*i);
    heroName = map.Map(heroName);
    mDragScrollView = map.Map(mDragScrollView);
    for (auto*& s : stars) s = map.Map(s);
    for (HeadWatcher** w : {&starWatcher, &redPointWatcher, &arrowWatcher}) *w = map.Map(*w);
}

void HeadIcon::Awake() {
    TakeParts();
    if (!mDragScrollView) mDragScrollView = GetComponent<Engine::UIDragScrollView>();
    RegisterMessage("OnPress",
                    [this](const std::any& argument) { OnPress(Engine::MessageArgument(argument, false)); });
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

// The flag is set before any work, so the watchers are bound once however often this is called.
void HeadIcon::TakeParts() {
    if (partsTaken_) return;
    partsTaken_ = true;
    // Names are looked up only when border, picture and name are all unset; a head with any of
    // them assigned keeps its parts as they are.
    if (!borderSp && !heroImage && !heroName) {
        Engine::GameObject* root = GetGameObject();
        borderSp = root->GetComponentAt<Engine::UISprite>("border");
        heroImage = root->GetComponentAt<UIImage>("heroImage");
        heroName = root->GetComponentAt<Engine::UILabel>("heroName");
        selectSp = root->GetComponentAt<Engine::UISprite>("select");
        // A missing number is passed over and the later ones are still tried, so the list holds
        // only stars that exist.
        for (int i = 0; i < kTemplateStars; ++i)
            if (auto* star = root->GetComponentAt<Engine::UISprite>("star" + std::to_string(i)))
                stars.push_back(star);
        hasStar = !stars.empty();
        if (!pointRed) {
            pointRed = root->GetComponentAt<Engine::UISprite>("pointRed");
            hasPointRed = hasPointRed || pointRed != nullptr;
        }
        // Watchers placed beside the head on its template follow the hero's hints: the
        // star and arrow watchers by their kind, the red point by any other.
        if (!starWatcher) starWatcher = root->GetComponent<HeroStarWatcher>();
        // Both kinds must be known before the loop below, which takes the first watcher that is
        // neither of them as the red point's.
        if (!arrowWatcher) arrowWatcher = root->GetComponent<EQArrowWatcher>();
        for (HeadWatcher* watcher : root->GetComponents<HeadWatcher>())
            if (!redPointWatcher && watcher != starWatcher && watcher != arrowWatcher)
                redPointWatcher = watcher;
        // An arrow watcher draws on the "arrows" mark beside it.
        if (arrowWatcher && !arrows) {
            arrows = root->GetComponentAt<Engine::UISprite>("arrows");
            hasArrows = hasArrows || arrows != nullptr;
        }
    }
    // Stands outside the lookup so that watchers assigned beforehand are bound as well.
    for (HeadWatcher* watcher : {starWatcher, redPointWatcher, arrowWatcher})
        if (watcher) watcher->binder(this);
}

void HeadIcon::OnPress(bool pressed) {
    if (pressed && playAudio) Widgets::UISound::Play(kPressSound);
}

void HeadIcon::OnClick() {
    if (OnClickHandler) OnClickHandler(this);
}

// The flag is applied here, after Awake has looked for the component, so a value set between the
// two still counts.
void HeadIcon::Start() {
    if (mDragScrollView) mDragScrollView->SetEnabled(isCanDragScroll);
}

// Watchers may go first when their object is destroyed with the icon's.
void HeadIcon::OnDestroy() {
    for (auto& watcher : _watchers)
        if (auto* alive = watcher.Get()) alive->clean();
    _watchers.clear();
}

// A watcher already in the list is ignored, so source() calls it once per hero. Adding does not
// itself send the current hero; the next source() does.
void HeadIcon::addWatcher(HeadWatcher* watcher) {
    if (watcher == nullptr) return;
    for (auto& known : _watchers)
        if (known.Get() == watcher) return;
    _watchers.emplace_back(watcher);
}

// Collects the parts first, since a hero may be given before Awake has run. A null hero only
// clears the name and returns before the other parts and the watchers are reached.
void HeadIcon::source(const std::shared_ptr<IHeadHero>& hero) {
    TakeParts();
    _heroInfo = hero;
    if (!_heroInfo) {
        if (heroName) heroName->text("");
        return;
    }
    const IHeadHero& h = *_heroInfo;
    if (heroName) heroName->text(h.htmlName());
    if (heroImage) heroImage->AssetName(h.AssetHead());
    const int c = h.color();
    UpdateBorder(h, c);
    UpdateOrnament(h, c);
    // Type 0 borrows the sprite of type 1.
    if (hasUnitType && heroUnitType)
        heroUnitType->spriteName = "UnitType_" + std::to_string(h.type() == 0 ? 1 : h.type());
    // Needs both marks. At most one of them shows: Fight the first, Exit_Team the second, and Idle
    // hides both.
    if (hasHeroState && inBattle && inYoke) {
        const bool fighting = h.state() == HeroState::Fight;
        ShowHeadPart(inBattle, fighting);
        ShowHeadPart(inYoke, !fighting && h.state() == HeroState::Exit_Team);
    }
    if (hasStar) updateStar(h.starLevel(), h.starColor());
    for (auto& watcher : _watchers)
        if (auto* alive = watcher.Get()) alive->updateHero(_heroInfo);
}

// Colour 7 gives the sprite "T_Head_Icon7"; colour 10 with destiny 2 hides the border and gives
// the image "T_Head_Icon10_2".
void HeadIcon::UpdateBorder(const IHeadHero& hero, int c) {
    ShowHeadPart(borderSp, c < kDarkColor);
    if (c < kDarkColor) {
        ShowHeadPart(bgDarkHero, false);
        if (borderSp) borderSp->spriteName = "T_Head_Icon" + std::to_string(c);
        return;
    }
    // Made once and reused for later heroes. It lies one depth above the picture, so the selection
    // frame is moved to two above to stay visible over it.
    if (bgDarkHero == nullptr && heroImage) {
        auto* object = Engine::GameObject::Create("image", heroImage->GetGameObject()->Parent());
        bgDarkHero = object->AddComponent<UIImage>();
        bgDarkHero->depth(heroImage->depth() + 1);
        if (selectSp) selectSp->depth(heroImage->depth() + 2);
        object->SetLocalPosition({-4.f, 6.f, 0.f});
    }
    if (bgDarkHero) {
        ShowHeadPart(bgDarkHero, true);
        bgDarkHero->IsMakePixelPerfect(true);
        bgDarkHero->AssetName("T_Head_Icon" + std::to_string(c) + "_" +
                              std::to_string(hero.darkHeroDestiny()));
    }
}

// Only colours 8 and 9 carry the ornament; the others hide it, as the icon may have shown such a
// hero before. Colour 8 gives "T_Head_Icon_Fix8", and with destiny 3 "T_Head_Icon_Fix8_3".
void HeadIcon::UpdateOrnament(const IHeadHero& hero, int c) {
    if (c >= kDarkColor) {
        ShowHeadPart(_violetGoldFixSprite, false);
        return;
    }
    if (c < 8) {
        ShowHeadPart(_violetGoldFixSprite, false);
        ShowHeadPart(fixDarkHero, false);
        return;
    }
    ShowHeadPart(fixDarkHero, false);
    const std::string name = hero.darkHeroDestiny() > 0 ? "T_Head_Icon_Fix" + std::to_string(c) + "_" +
                                                              std::to_string(hero.darkHeroDestiny())
                                                        : "T_Head_Icon_Fix" + std::to_string(c);
    // The border supplies parent, atlas and depth for the ornament, so without it there is nothing
    // to build from.
    if (borderSp == nullptr) return;
    if (_violetGoldFixSprite == nullptr) {
        auto* object = Engine::GameObject::Create("fix", borderSp->GetGameObject()->Parent());
        _violetGoldFixSprite = object->AddComponent<Engine::UISprite>();
        _violetGoldFixSprite->atlas = borderSp->atlas;
        object->SetLocalPosition({2.f, 44.f, 0.f});
        _violetGoldFixSprite->depth(borderSp->depth() + 5);
    }
    _violetGoldFixSprite->spriteName = name;
    // Has to follow the sprite name, because the size is taken from the sprite currently set.
    _violetGoldFixSprite->MakePixelPerfect();
    ShowHeadPart(_violetGoldFixSprite, true);
}

void HeadIcon::updateStar(int starLevel, int starColor) { updateStar(starLevel, starColor, stars); }

// j counts the sprites present and placed those shown; null entries count for neither. The row is
// centred by integer arithmetic: 3 stars start at (56 - 51) / 2 + 13 = 15 and stand at 15, 32 and
// 49. The offset uses starLevel even when there are fewer sprites than that.
void HeadIcon::updateStar(int starLevel, int starColor, const std::vector<Engine::UISprite*>& starSprites) {
    int placed = 0;
    int j = 0;
    for (Engine::UISprite* star : starSprites) {
        if (star == nullptr) continue;
        if (j < starLevel) {
            star->spriteName = "T_CommonUI_Star" + std::to_string(starColor);
            star->GetGameObject()->SetLocalPosition(
                {float((56 - 17 * starLevel) / 2 + 17 * placed + 13), -15.f, 0.f});
            ShowHeadPart(star, true);
            ++placed;
        } else {
            ShowHeadPart(star, false);
        }
        ++j;
    }
    ShowHeadPart(starBackground, placed > 0);
}

// A head whose flag is off ignores the call, even if it has the sprite; the arrows below work the
// same way.
void HeadIcon::updatePointRed(bool shown) {
    if (hasPointRed) ShowHeadPart(pointRed, shown);
}
void HeadIcon::updateArrows(bool shown) {
    if (hasArrows) ShowHeadPart(arrows, shown);
}
void HeadIcon::updateNewSprite(bool shown) { ShowHeadPart(newSprite, shown); }

// The value is kept even when the head has no selection sprite to show it.
void HeadIcon::isSelect(bool value) {
    _isSelect = value;
    ShowHeadPart(selectSp, value);
}

} // namespace Vek::Module::CommonUI
