/*
 * Draws a head icon's content from its hero record and overlays the selection state. Setting a
 * source triggers a full refresh, which binds the child widgets on first use, then sets frame,
 * portrait, name, job icon, crest and stars. The star step reads the radius stored by Resize, so
 * size the content before giving it a source; the radius starts at 0, which would scale the stars
 * to nothing. The overlay holds no status of its own: it acts on the content of the icon passed to
 * it.
 */
#include "heroes/formationview/HeadIconParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "ui/util/ColorUtil.h"
#include "ui/util/TransformUtils.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <vector>

namespace Vek::Module::UIFormation {

namespace {
// These three helpers accept null, so a template may leave out a widget and the callers need no
// check of their own.
void Show(Engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}
void Place(Engine::Component* part, float x, float y) {
    if (part) part->GetGameObject()->SetLocalPosition({x, y, 0.f});
}
void Scale(Engine::Component* part, float s) {
    if (part) part->GetGameObject()->SetLocalScale({s, s, 1.f});
}
} // namespace

// The lookup runs once per component, and a child absent at that moment stays null afterwards. The
// copy constructor does not carry the pointers over, so a cloned icon binds its own children
// instead of the template's.
HeadIconContent::Parts& HeadIconContent::Bind() {
    if (parts_.bound) return parts_;
    Engine::GameObject* root = GetGameObject();
    parts_.bound = true;
    parts_.border = root->GetComponentAt<Engine::UISprite>("border");
    parts_.icon = root->GetComponentAt<CommonUI::UIImage>("icon");
    for (int k = 0; k < kStars; ++k)
        parts_.stars[static_cast<std::size_t>(k)] =
            root->GetComponentAt<Engine::UISprite>("star" + std::to_string(k));
    parts_.namebg = root->GetComponentAt<Engine::UISprite>("namebg");
    parts_.nameLabel = root->GetComponentAt<Engine::UILabel>("nameLabel");
    parts_.jobicon = root->GetComponentAt<Engine::UISprite>("jobicon");
    parts_.shadow = root->GetComponentAt<Engine::UIWidget>("shadow");
    return parts_;
}

void HeadIconContent::Source(FormHeroPtr value) {
    source_ = std::move(value);
    UpdateView();
}

// Without a record or hero it returns early, leaving the previous hero's look in place.
void HeadIconContent::UpdateView() {
    if (!source_ || !source_->heroInfo()) return;
    const Hero::HeroInfo& hero = *source_->heroInfo();
    Parts& p = Bind();
    const int colour = hero.color();
    updateBorder(colour, hero.darkHeroDestiny());
    if (p.icon) p.icon->AssetName(hero.AssetHead());
    if (p.nameLabel) {
        p.nameLabel->text(hero.config.name());
        p.nameLabel->color = Utils::ColorUtil::GetColorByHeroQuality(colour);
    }
    if (p.jobicon) p.jobicon->spriteName = "T_Head_Type" + std::to_string(hero.type());
    updateFix(colour);
    const int level = hero.starLevel();
    std::vector<Engine::UIWidget*> row;
    for (int k = 0; k < kStars; ++k) {
        Engine::UISprite* star = p.stars[static_cast<std::size_t>(k)];
        if (!star) continue;
        star->spriteName = starName(hero.starColor());
        // Stars count from 0, so level 2 shows star0 and star1 and hides star2.
        Show(star, k < level);
        const Engine::Vector3 at = star->GetGameObject()->LocalPosition();
        star->GetGameObject()->SetLocalPosition({at.x, static_cast<float>(18 - radius_), at.z});
        Scale(star, static_cast<float>(radius_) / 45.f);
        row.push_back(star);
    }
    if (!row.empty() && level > 0)
        Utils::TransformUtils::HorizonQueueAlignCenter(row, 0, level, StarGap(radius_), 0);
}

// Colours below kDarkColor use the template's border sprite; from 10 up a separate image replaces
// it, named by colour and destiny, so colour 10 with destiny 2 gives "T_Head_Icon10_2". Both are
// toggled first because a reused icon may change from one kind to the other.
void HeadIconContent::updateBorder(int colour, int destiny) {
    Parts& p = Bind();
    Show(p.border, colour < kDarkColor);
    Show(bgDarkHero_, colour >= kDarkColor);
    if (colour < kDarkColor) {
        if (p.border) p.border->spriteName = "T_Head_Icon" + std::to_string(colour);
        return;
    }
    // Created on first need and then kept, one depth above the portrait.
    if (!bgDarkHero_) {
        auto* object = Engine::GameObject::Create("image", GetGameObject());
        bgDarkHero_ = object->AddComponent<CommonUI::UIImage>();
        bgDarkHero_->depth((p.icon ? p.icon->depth() : 0) + 1);
        object->SetLocalPosition({-4.f, 6.f, 0.f});
    }
    bgDarkHero_->IsMakePixelPerfect(true);
    bgDarkHero_->AssetName("T_Head_Icon" + std::to_string(colour) + "_" + std::to_string(destiny));
}

// Violet and carmot heroes wear a crest above the frame; dark heroes have it in their frame.
void HeadIconContent::updateFix(int colour) {
    Parts& p = Bind();
    if (colour >= kDarkColor) {
        Show(_violetGoldFixSprite, false);
        return;
    }
    // Only colours 8 and 9 get past this point, using "T_Head_Icon_Fix8" and "T_Head_Icon_Fix9".
    if (colour < 8) {
        Show(_violetGoldFixSprite, false);
        return;
    }
    const std::string name = "T_Head_Icon_Fix" + std::to_string(colour);
    // The crest takes its atlas and depth from the border, so without a border none is created.
    if (!_violetGoldFixSprite && p.border) {
        auto* object = Engine::GameObject::Create("fix", GetGameObject());
        _violetGoldFixSprite = object->AddComponent<Engine::UISprite>();
        _violetGoldFixSprite->atlas = p.border->atlas;
        object->SetLocalPosition({1.f, 43.f, 0.f});
        _violetGoldFixSprite->depth(p.border->depth() + 5);
    }
    if (!_violetGoldFixSprite) return;
    _violetGoldFixSprite->spriteName = name;
    _violetGoldFixSprite->MakePixelPerfect();
    Show(_violetGoldFixSprite, true);
}

// All sizes derive from the radius: 45 gives a border of 90, a portrait of 76 and a shadow of 80,
// with the job icon at (-28, 28).
void HeadIconContent::Resize(int n) {
    Parts& p = Bind();
    radius_ = n;
    if (p.border) {
        p.border->width(2 * n);
        p.border->height(2 * n);
    }
    if (p.icon) {
        p.icon->width(2 * n - 14);
        p.icon->height(2 * n - 14);
    }
    if (p.shadow) {
        p.shadow->width(2 * n - 14 + 4);
        p.shadow->height(2 * n - 14 + 4);
    }
    if (source_)
        for (int k = 0; k < kStars; ++k) {
            Engine::UISprite* star = p.stars[static_cast<std::size_t>(k)];
            // Fixed slots around the middle star: radius 45 puts them at x -15, 0 and 15, radius
            // 30 at -10, 0 and 10.
            Place(star, static_cast<float>((-15 * n + 15 * n * k) / 45), static_cast<float>(20 - n));
            Scale(star, static_cast<float>(n) / 45.f);
        }
    Place(p.namebg, 0.f, static_cast<float>(-n));
    Place(p.nameLabel, 0.f, static_cast<float>(-n));
    Place(p.jobicon, static_cast<float>(17 - n), static_cast<float>(n - 17));
}

Engine::UISprite* HeadIconSelect::check() {
    if (!check_) check_ = GetGameObject()->GetComponentAt<Engine::UISprite>("check");
    return check_;
}

void HeadIconSelect::ChangeStatus(FormationHeadIcon& icon, int status) {
    if (status < FormHeroInfo::kFree || status > FormHeroInfo::kSelected) return;
    HeadIconContent* content = icon.content();
    Widgets::ColorEffect* effect = nullptr;
    if (content) {
        Engine::GameObject* object = content->GetGameObject();
        // The effect sits on the content's object, not the overlay's, and is reused on later
        // changes.
        effect = object->GetComponent<Widgets::ColorEffect>();
        if (!effect) effect = object->AddComponent<Widgets::ColorEffect>();
    }
    if (status == FormHeroInfo::kFree) {
        if (effect) effect->ToNormal(true);
    } else if (effect) {
        effect->ToAddtive(true, Widgets::Color32{0, 0, 0, 127});
    }
    Show(check(), status == FormHeroInfo::kSelected);
}

void HeadIconSelect::Resize(int radius) {
    Engine::UISprite* mark = check();
    if (!mark) return;
    // Offsets the mark from the upper right corner by its own size: radius 45 and a 30 by 30 mark
    // give (15, 23).
    Place(mark, static_cast<float>(radius - mark->width()), static_cast<float>(radius - mark->height() + 8));
}

} // namespace Vek::Module::UIFormation
