/*
 * Paints the front and back faces of a hero card. Each face's resetHero stores the hero, registers
 * a callback for its changes and draws the whole face; the callback then redraws only the
 * changeable part, such as name, potential, tint and picture in front or the attribute values
 * behind. Stars and the dark or violet dressing are drawn in resetHero alone, so a change in those
 * needs another call. Template parts are looked up by path, and a part that is absent is skipped.
 */
#include "heroes/window/HeroCardFaces.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroModel.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/StarContainer.h"
#include "player/props/Prop.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
void DrawStars(Engine::GameObject* face, const HeroInfo& hero) {
    if (auto* stars = face->GetComponentAt<StarContainer>("starContainer")) stars->refreshStar(hero);
}
void SpriteName(Engine::GameObject* root, std::string_view path, const std::string& name) {
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>(path)) {
        // The name comes first so that the pixel-perfect sizing applies to the new sprite.
        sprite->spriteName = name;
        sprite->MakePixelPerfect();
    }
}
} // namespace

std::string UnitTypeSprite(const HeroInfo& hero) {
    // Type 0 shares the sprite of type 1, giving "UnitType_1"; type 3 gives "UnitType_3".
    return "UnitType_" + std::to_string(hero.type() == 0 ? 1 : hero.type());
}

void PaintCardFace(Engine::GameObject* card, const HeroInfo& hero, int colour) {
    if (auto* unit = card->GetComponentAt<Engine::UISprite>("heroUnitType"))
        unit->spriteName = UnitTypeSprite(hero);
    const Engine::Color tint = Utils::ColorUtil::GetColorByHeroQuality(colour);
    for (const char* path : {"heroColor_0", "heroColor_2"})
        if (auto* sprite = card->GetComponentAt<Engine::UISprite>(path)) sprite->color = tint;
}

std::string UIHeroCardFront::DarkFace(int colour, int destiny) {
    // Colour 4 with destiny 2 gives "T_HeroCard_4_2".
    return "T_HeroCard_" + std::to_string(colour) + "_" + std::to_string(destiny);
}

std::string UIHeroCardFront::VioletBorder(int colour) {
    return "Hero_Card_T_Border" + std::to_string(colour);
}

void UIHeroCardFront::resetHero(HeroInfoPtr value) {
    shown_ = std::move(value);
    follow_.Follow(shown_, [this] { refreshProps(); });
    // A null hero leaves the last drawn face standing; the refresh methods make the same test, so
    // they do nothing either.
    if (!shown_) return;
    Engine::GameObject* face = GetGameObject();
    DrawStars(face, *shown_);
    refreshProps();
    const bool dark = shown_->isDarkhero();
    ShowChild(face, "cardDarkHero", dark);
    ShowChild(face, "heroColor_0", !dark);
    Engine::GameObject* corners = face->FindChild("fixObj");
    if (!corners) return;
    // The corners show for a violet hero only. A dark hero hides them and uses its own full
    // picture, while other heroes keep the plain tinted face.
    if (dark) {
        corners->SetActive(false);
        if (auto* darkFace = face->GetComponentAt<CommonUI::UIImage>("cardDarkHero"))
            darkFace->AssetName(DarkFace(shown_->color(), shown_->darkHeroDestiny()));
    } else {
        const bool violet = shown_->isViolethero();
        corners->SetActive(violet);
        if (violet)
            for (const char* corner : {"cardBorderTL", "cardBorderTR"})
                SpriteName(corners, corner, VioletBorder(shown_->color()));
    }
    refreshCardBorderPosition(dark);
}

void UIHeroCardFront::refreshCardBorderPosition(bool isDarkHero) {
    Engine::GameObject* corners = GetGameObject()->FindChild("fixObj");
    if (!corners) return;
    if (Engine::GameObject* left = corners->FindChild("cardBorderTL"))
        left->SetLocalPosition(isDarkHero ? kDarkBorderTL : kBorderTL);
    if (Engine::GameObject* right = corners->FindChild("cardBorderTR"))
        right->SetLocalPosition(isDarkHero ? kDarkBorderTR : kBorderTR);
}

void UIHeroCardFront::refreshProps() {
    if (!shown_) return;
    Engine::GameObject* face = GetGameObject();
    SetLabel(face, "heroName", shown_->config.name());
    SetLabel(face, "heroPotential", std::to_string(shown_->potential()));
    // The clamp affects the tint alone; the dark face and violet border names are built from the
    // unclamped colour.
    PaintCardFace(face, *shown_, std::clamp(shown_->color(), kLowestColour, kHighestColour));
    RefreshImage();
}

void UIHeroCardFront::RefreshImage() {
    if (!shown_ || !shown_->heroVO) return;
    HeroWindowServices* services = HeroWindowServices::current;
    // A set otherInfo wins even when its value is 0. Without it the avatars come from the current
    // services, and 0 stands in when those or their callback are absent.
    const std::uint64_t avatars = otherInfo                               ? *otherInfo
                                  : services && services->avatarActivated ? services->avatarActivated()
                                                                          : 0;
    if (auto* picture = GetGameObject()->GetComponentAt<CommonUI::UIImage>("heroPicture"))
        picture->AssetName(HeroInfo::AvatarAssets(*shown_->heroVO, avatars));
}

void UIHeroCardBack::resetHero(HeroInfoPtr value) {
    shown_ = std::move(value);
    follow_.Follow(shown_, [this] { RefreshProps(); });
    if (!shown_) return;
    Engine::GameObject* face = GetGameObject();
    SetLabel(face, "nameLabel", shown_->htmlName());
    SetLabel(face, "unitTypeLabel", shown_->config.unitTypeName());
    SetLabel(face, "heroTypeLabel", shown_->config.typeName());
    RefreshProps();
    DrawStars(face, *shown_);
}

void UIHeroCardBack::RefreshProps() {
    if (!shown_ || !shown_->heroProp) return;
    HeroWindowServices* services = HeroWindowServices::current;
    // The list is held by value, since the fallback reads it from a temporary HeroModel that is
    // gone after this statement.
    const std::vector<int> ids =
        services && services->cardAttributes ? services->cardAttributes() : HeroModel{}.propsFroCard;
    const auto props = shown_->heroProp->GetPropsForCard(ids);
    // One label per card attribute in the template; labels past the list stay as they are.
    for (std::size_t i = 0; i < props.size(); ++i) {
        // A null property still uses up its index: if entry 1 is null, label1 keeps its text and
        // entry 2 goes to label2.
        if (!props[i]) continue;
        Engine::GameObject* label = GetGameObject()->FindChild("labels/label" + std::to_string(i));
        // Labels are expected to be numbered without gaps from label0, so the first absent one
        // ends the loop.
        if (!label) break;
        SetLabel(label, "", props[i]->ValueStr());
    }
}

} // namespace Vek::Module::Hero
