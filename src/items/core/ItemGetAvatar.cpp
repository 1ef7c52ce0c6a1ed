/*
 * Awake finds the name label, hooks the click and asks animationOf for a panel; UpdateView hands
 * the hero and asset to that panel, and Start wires its end callback and restarts it. With a
 * panel, the window closes when the panel reports its end; without one, a click closes it.
 */
#include "items/core/ItemGetAvatar.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "proto/HeroAvatarConfig.h"

namespace Vek::Module::Inventory {

Core::Hook<IAvatarAnimation*(ItemGetAvatar&)> ItemGetAvatar::animationOf{"ItemGetAvatar.animationOf"};

ItemGetAvatar::ItemGetAvatar() = default;
// Copies the base only: panel, label, hero and click action start empty, and the copy's own Awake
// looks up its parts.
ItemGetAvatar::ItemGetAvatar(const ItemGetAvatar& other) : CloneableComponent(other) {}
ItemGetAvatar::~ItemGetAvatar() = default;

void ItemGetAvatar::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* desc = self->FindChild(kDescPath))
        declabel_ = desc->GetComponent<Engine::UILabel>();
    Engine::UIEventListener::Get(self)->onClick = {[this](Engine::GameObject*) { OnClick(); }, this,
                                                   "OnClick"};
    if (animationOf) animation_ = animationOf(*this);
    if (!animation_) {
        static bool warned = false;
        if (!warned)
            Core::Debugger::LogWarning(
                "ItemGetAvatar: no hero animation panel is plugged in; only the name shows");
        warned = true;
    }
    Window::Awake();
}

void ItemGetAvatar::Start() {
    if (animation_) {
        animation_->animationEnd = [this] { playAnimationEnd(); };
        // UpdateView may have run before Start, or even before Awake found a panel. The stored
        // hero is then set here, through the overload that takes a potential.
        if (_hero) animation_->SetHero(*_hero, kStartPotential);
        animation_->Restart();
    }
    Window::Start();
}

void ItemGetAvatar::UpdateView(const Core::PB::HeroAvatarConfig& avatar) {
    _hero = std::make_shared<HeroInfo>(HeroInfo{.id = avatar.heroId(), .name = avatar.name()});
    asset_ = avatar.asset();
    if (animation_) animation_->SetHero(*_hero, asset_);
    if (declabel_) {
        declabel_->GetGameObject()->SetActive(true);
        declabel_->text(avatar.name());
    }
}

void ItemGetAvatar::playAnimationEnd() {
    if (declabel_) declabel_->GetGameObject()->SetActive(false);
    Hide();
}

void ItemGetAvatar::OnClick() {
    if (declabel_) declabel_->GetGameObject()->SetActive(false);
    // With a panel the click is only passed on, and hiding is left to playAnimationEnd.
    if (animation_)
        animation_->OnClick();
    else
        Hide();
    if (clickAction) clickAction();
}

} // namespace Vek::Module::Inventory
