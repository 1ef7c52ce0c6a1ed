/*
 * Bridges the new-avatar window and its red-hero card. Of() puts the bridge component on the
 * card's own object, which is why Card() can find the card there again on each call and the
 * forwarding methods do nothing when it is gone.
 */
#include "heroes/window/AvatarCardAnimation.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/RedHeroEntry.h"

namespace Vek::Module::Hero {

Inventory::IAvatarAnimation* AvatarCardAnimation::Of(Inventory::ItemGetAvatar& window) {
    auto* card = window.GetGameObject()->GetComponentAt<RedHeroAnimationPanel>(kCardPath);
    if (!card) return nullptr;
    Engine::GameObject* object = card->GetGameObject();
    auto* animation = object->GetComponent<AvatarCardAnimation>();
    if (!animation) animation = object->AddComponent<AvatarCardAnimation>();
    // The callback reads animationEnd when the clip ends, so the window may set it after Of() has
    // returned.
    card->animationEnd = [animation] {
        if (animation->animationEnd) animation->animationEnd();
    };
    return animation;
}

RedHeroAnimationPanel* AvatarCardAnimation::Card() const {
    return GetGameObject()->GetComponent<RedHeroAnimationPanel>();
}

std::shared_ptr<HeroInfo> AvatarCardAnimation::HeroOf(const Inventory::HeroInfo& hero) {
    // Repeated calls with one id share the same HeroInfo; a different id replaces it, so only the
    // latest hero is held.
    if (!hero_ || static_cast<int>(hero_->config.id()) != hero.id) hero_ = HeroInfo::CreateInstance(hero.id);
    return hero_;
}

void AvatarCardAnimation::SetHero(const Inventory::HeroInfo& hero, const std::string& asset) {
    if (RedHeroAnimationPanel* card = Card()) card->SetHero(HeroOf(hero), asset);
}

void AvatarCardAnimation::SetHero(const Inventory::HeroInfo& hero, int oldPotential) {
    if (RedHeroAnimationPanel* card = Card()) card->SetHero(HeroOf(hero), oldPotential);
}

void AvatarCardAnimation::Restart() {
    GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(true);
}

void AvatarCardAnimation::OnClick() {
    if (RedHeroAnimationPanel* card = Card()) card->OnClick();
}

} // namespace Vek::Module::Hero
