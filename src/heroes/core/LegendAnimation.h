#pragma once
// The legend result animation: over the window that shows it (a hero turned legend, a
// heritage passed) it plays the hero's still avatar with the icon and text of his legend
// skill, his name and his stars; a click closes it and runs the callback its window set.
// Parts by name: "avatar", "Img", "Lable", "Name", "Stars/Star0" to "Stars/Star4",
// "BtnClose".

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::CommonUI {
class UIAvatar;
}

namespace Vek::Module::Hero {

class HeroInfo;

class LegendAnimation : public Engine::CloneableComponent<LegendAnimation> {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kClip = "anim_legend";
    // The star row is centred here, the stars touching.
    static constexpr int kStarRowCentre = -19;

    LegendAnimation() = default;
    LegendAnimation(const LegendAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendAnimation"; }

    // Runs when the animation is closed.
    std::function<void()> closePanelAct;

    // Shows the animation for `hero` and plays it from the start.
    void SetHero(std::shared_ptr<HeroInfo> hero);
    // Closes the animation.
    void OnClick();
    // Shows the hero's avatar afresh, in the optional assets' look when they are there.
    void RestAvatar();
    const std::shared_ptr<HeroInfo>& Hero() const { return _hero; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    CommonUI::UIAvatar* avatar() const;
    void ShowStars();

    Engine::Animation* legendAnimation = nullptr;
    std::shared_ptr<HeroInfo> _hero;
};

} // namespace Vek::Module::Hero
