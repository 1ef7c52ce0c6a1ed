#pragma once
// Tab 0 of the hero window: the hero's next step as a step-up icon and the six growth
// icons of its current star (one star container), the star rows, and the one-press
// step-up button, shown for an own hero while everything for the next step is at
// hand. A confirmed step-up redraws the container and the stars.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSetView.h"

#include <array>

namespace Vek::Module::Hero {

class HeroUpstepModel;
class HeroVO;
class UIHeroStarGrowupIcon;
class UIHeroStartUpstepIcon;

// One step-up icon ("upstep") and six growth icons ("growup0" to "growup5").
class UIStarContainer : public Engine::CloneableComponent<UIStarContainer> {
public:
    static constexpr const char* kUpstepPath = "upstep";
    std::string_view TypeName() const override { return "UIStarContainer"; }

    void SetHero(HeroVO* value, bool updataData);
    void SetUpstep();
    void SetGrowupList();
    UIHeroStartUpstepIcon* upsetIcon() const;
    UIHeroStarGrowupIcon* growupIcon(int pos) const;

private:
    HeroVO* hero_ = nullptr;
};

class UIHeroStarPanel : public Engine::CloneableComponent<UIHeroStarPanel, HeroSetView> {
public:
    static constexpr const char* kContainerPath = "container";
    static constexpr const char* kToStarPath = "toStar";
    static constexpr const char* kStarsPath = "starContainer";

    UIHeroStarPanel() = default;
    UIHeroStarPanel(const UIHeroStarPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroStarPanel"; }

    void OnSelected(HeroInfoPtr value) override { resetHero(std::move(value)); }
    void resetHero(HeroInfoPtr value) override;
    void ToUpStar();
    void PlayAnimation();
    void autoToupStar(int num, int startLevel);
    UIStarContainer* container() const;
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

    Engine::Ref<HeroPanelTips> tips_;
    HeroInfoPtr shown_;
    HeroUpstepModel* model_ = nullptr;
    Engine::ListenerId playListener_ = 0, autoListener_ = 0;
};

} // namespace Vek::Module::Hero
