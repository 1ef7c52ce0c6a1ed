#pragma once
// Tab 0 of the hero window: the hero's next step as a step-up icon and the six growth
// icons of its current star (one star container), the star rows, and the one-press
// step-up button, shown for an own hero while everything for the next step is at
// hand. A confirmed step-up plays the step-up show (StarAnimation) over the panel.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSetView.h"

#include <array>

namespace Vek::Module::Hero {

class HeroUpstepModel;
class HeroVO;
class StarAnimation;
class UIHeroStarGrowupIcon;
class UIHeroStartUpstepIcon;

// One step-up icon ("upstep") and six growth icons ("growup0" to "growup5").
class UIStarContainer : public Engine::CloneableComponent<UIStarContainer> {
public:
    static constexpr const char* kUpstepPath = "upstep";
    UIStarContainer() = default;
    // A copy finds its own icons.
    UIStarContainer(const UIStarContainer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIStarContainer"; }

    void SetHero(HeroVO* value, bool updataData);
    void SetUpstep();
    void SetGrowupList();
    // The looks of `startLevel`'s step and growth rows, opened or locked, for the
    // one-press step-up's slide from one step to the next.
    void PlayAll(int startLevel);
    void DisableAll(int startLevel);
    UIHeroStartUpstepIcon* upsetIcon() const;
    UIHeroStarGrowupIcon* growupIcon(int pos);

private:
    void ForLevel(int startLevel, bool opened);

    // The six growth icons in node order, found in the template on first use.
    std::array<Engine::Ref<UIHeroStarGrowupIcon>, 6> growupIcons;
    HeroVO* hero_ = nullptr;
};

class UIHeroStarPanel : public Engine::CloneableComponent<UIHeroStarPanel, HeroSetView> {
public:
    // The template's parts: each container is made from the container template in a
    // parent of its own, which the slide moves; the step-up show from its template.
    static constexpr const char* kOldContainerParentPath = "oldParent";
    static constexpr const char* kNewContainerParentPath = "newParent";
    static constexpr const char* kNewContainerPrePath = "containerPre";
    static constexpr const char* kStarAnimationParentPath = "animationParent";
    static constexpr const char* kStarPrePath = "starPre";
    // Where the made parts stand.
    static constexpr const char* kContainerPath = "oldParent/container";
    static constexpr const char* kNewContainerPath = "newParent/container";
    static constexpr const char* kAnimationPath = "animationParent/starAnimation";
    static constexpr const char* kAvatarPath = "avatar";
    static constexpr const char* kMaskPath = "mask";
    static constexpr const char* kTweenViewPath = "tweenView";
    static constexpr const char* kHudLabelPath = "tweenView/HudLabel";
    // The one-press button is redrawn this long after a one-press step-up.
    static constexpr float kToStarDelay = 0.5f;
    static constexpr std::array<const char*, 3> kStarRowPaths{"starContainer", "starContainer2",
                                                              "starContainer3"};
    static constexpr const char* kToStarPath = "toStar";

    UIHeroStarPanel() = default;
    UIHeroStarPanel(const UIHeroStarPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroStarPanel"; }

    void OnSelected(HeroInfoPtr value) override { resetHero(std::move(value)); }
    void resetHero(HeroInfoPtr value) override;
    void ToUpStar();
    void PlayAnimation();
    void autoToupStar(int num, int startLevel);
    // The end of the show's slide.
    void PlayEnd();
    // The container always shown, made on first use.
    UIStarContainer* container();
    // The second container, made on first use; only the show shows it.
    UIStarContainer* newContainer();
    StarAnimation* starAnimation();
    // The tooltips of the growth icons' long press; set by the hero window.
    HeroPanelTips* tips() const { return tips_.Get(); }
    void tips(HeroPanelTips* value) { tips_ = value; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unfollow();
    void Redraw();
    void RefreshToStar();
    bool initAnimation();

    Engine::Ref<Engine::GameObject> starAnimationParent, starPre, oldContainerParent, newContainerParent,
        newContainerPre;
    Engine::Ref<StarAnimation> _starAnimation;
    Engine::Ref<UIStarContainer> _oldContainer, _newContainer;
    Engine::Ref<HeroPanelTips> tips_;
    HeroInfoPtr shown_;
    HeroUpstepModel* model_ = nullptr;
    Engine::ListenerId playListener_ = 0, autoListener_ = 0;
};

} // namespace Vek::Module::Hero
