#include "heroes/core/LegendAnimation.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"

namespace Vek::Module::Hero {

void LegendAnimation::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"BtnClose", [this] { OnClick(); }}});
}

void LegendAnimation::SetHero(std::shared_ptr<HeroInfo> hero) {
    hero_ = std::move(hero);
    GetGameObject()->SetActive(true);
    if (!hero_) return;
    if (auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>("Name"))
        name->text(hero_->config.name());
    const int count = hero_->starLevel();
    const int colour = hero_->starColor();
    for (int i = 0; i < kStars; ++i) {
        auto* star = GetGameObject()->GetComponentAt<Engine::UISprite>("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->spriteName = "T_CommonUI_Star" + std::to_string(colour);
        star->GetGameObject()->SetActive(i < count);
    }
    RestAvatar();
    if (auto* animation = GetComponent<Engine::Animation>()) animation->Play(kClip);
    Core::Debugger::Log("LegendAnimation: hero " + std::to_string(hero_->config.id()) + " with " +
                        std::to_string(count) + " stars");
}

void LegendAnimation::RestAvatar() {
    if (auto* image = GetGameObject()->GetComponentAt<Engine::UISprite>("Img"))
        image->spriteName = hero_ ? hero_->AssetCard() : std::string();
}

void LegendAnimation::OnClick() {
    GetGameObject()->SetActive(false);
    if (closePanelAct) closePanelAct();
}

} // namespace Vek::Module::Hero
