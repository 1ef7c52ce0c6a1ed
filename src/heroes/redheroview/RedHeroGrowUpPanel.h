#pragma once
// The red-hero window (menu 346) for one hero: its training half while the hero trains,
// its growth half once the hero is red. When the hero's module advances, the hero card
// plays over the window (a tap on its mask turns it) and, 0.3 s after its closing clip
// has ended, the window shows the new module.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class Material;
}

namespace Vek::Module::Hero {

class HeroInfo;
class RedHeroAnimationPanel;
class RedHeroGrowUpView;
class RedHeroManager;
class RedHeroTrainView;

class RedHeroGrowUpPanel : public Engine::CloneableComponent<RedHeroGrowUpPanel, UI::Window> {
public:
    static constexpr int kMenuId = 346;
    static constexpr float kAfterAnimation = 0.3f;

    // Sky backgrounds by module colour, handed to both halves.
    std::vector<std::shared_ptr<Engine::Material>> skyboxM;

    RedHeroGrowUpPanel() = default;
    RedHeroGrowUpPanel(const RedHeroGrowUpPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroGrowUpPanel"; }

    // The hero comes as the first parameter.
    void SetParameters(UI::Parameters values) override;
    void SetHero(std::shared_ptr<HeroInfo> hero);
    void resetStatus(bool hasAnimation);
    void StateChange(int uid);
    void PlayAnimationEnd();
    // A click on the mask passes on to the running card animation.
    void OnClickAnimationMask();

    RedHeroTrainView* trainView() const { return trainView_.Get(); }
    RedHeroGrowUpView* growUpView() const { return growUpView_.Get(); }
    bool animating() const { return static_cast<bool>(_animation); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The parameters may come before the window wakes.
    void FindHalves();
    void PlayAnimation();

    RedHeroManager* manager = nullptr;
    Engine::Ref<RedHeroTrainView> trainView_;
    Engine::Ref<RedHeroGrowUpView> growUpView_;
    std::shared_ptr<HeroInfo> _hero;
    int _oldPotential = 0;
    Engine::Ref<Engine::GameObject> _animation;
    // Game time of the pending reset after the animation; negative when none waits.
    double resetAt_ = -1;
    Engine::Subscription stateListener_;
};

} // namespace Vek::Module::Hero
