#pragma once
// The legend result animation: a hero's card with his name and stars plays over the
// window that shows it (a hero turned legend, a heritage passed); a click closes it and
// runs the callback its window set.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Module::Hero {

class HeroInfo;

class LegendAnimation : public Engine::CloneableComponent<LegendAnimation> {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kClip = "anim_legend";

    LegendAnimation() = default;
    LegendAnimation(const LegendAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendAnimation"; }

    // Runs when the animation is closed.
    std::function<void()> closePanelAct;

    // Shows the animation for `hero` and plays it from the start.
    void SetHero(std::shared_ptr<HeroInfo> hero);
    // Closes the animation.
    void OnClick();
    // Shows the card picture afresh.
    void RestAvatar();
    const std::shared_ptr<HeroInfo>& Hero() const { return hero_; }

protected:
    void Awake() override;

private:
    std::shared_ptr<HeroInfo> hero_;
};

} // namespace Vek::Module::Hero
