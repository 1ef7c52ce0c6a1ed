#pragma once
// The red-hero card as the new-avatar window (menu 820) plays it: the window's "animation"
// part is a red-hero card; the window hands it the avatar's hero by id, restarts its opening
// clip and passes clicks on, and the card's closing clip ends the window.

#include "engine/scene/Component.h"
#include "items/core/ItemGetAvatar.h"

#include <memory>
#include <string>

namespace Vek::Module::Hero {

class HeroInfo;
class RedHeroAnimationPanel;

class AvatarCardAnimation : public Engine::CloneableComponent<AvatarCardAnimation>,
                            public Inventory::IAvatarAnimation {
public:
    static constexpr const char* kCardPath = "animation";

    AvatarCardAnimation() = default;
    AvatarCardAnimation(const AvatarCardAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "AvatarCardAnimation"; }

    // The card of the window's "animation" part, made to play for the window; null when the
    // window's template has no card.
    static Inventory::IAvatarAnimation* Of(Inventory::ItemGetAvatar& window);

    void SetHero(const Inventory::HeroInfo& hero, const std::string& asset) override;
    void SetHero(const Inventory::HeroInfo& hero, int oldPotential) override;
    // Switches the card off and on: it opens again.
    void Restart() override;
    void OnClick() override;

private:
    RedHeroAnimationPanel* Card() const;
    // The hero of the table's row for the avatar's hero id, made once per id.
    std::shared_ptr<HeroInfo> HeroOf(const Inventory::HeroInfo& hero);

    std::shared_ptr<HeroInfo> hero_;
};

} // namespace Vek::Module::Hero
