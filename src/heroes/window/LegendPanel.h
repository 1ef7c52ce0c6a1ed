#pragma once
// Tab 3 of the hero window: the hero's legend line. It shows the current legend quest
// with its progress and a jump to it, the activation step with the hero cards and
// items to hand in as item icons, or the activated legend, and plays the legend animation
// when the hero turns legend; a legend hero from the configured level on shows the
// red-hero view instead.

#include "engine/inject/Signal.h"
#include "heroes/window/HeroSetView.h"

namespace Vek::Module::Hero {

class HeroLegendModel;

class LegendPanel : public Engine::CloneableComponent<LegendPanel, HeroSetView> {
public:
    static constexpr int kRedViewLevelConst = 823;
    static constexpr const char* kAnimationPath = "lengendAnimation";
    static constexpr int kRaisedCardsMessage = 141;
    static constexpr int kActivateText = 235, kStepText = 236, kGotoText = 237, kStepTail = 131,
                         kRedTabText = 714, kLegendTabText = 715;
    enum class Shown { None, Quest, Activation, Activated, RedHero };

    LegendPanel() = default;
    LegendPanel(const LegendPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendPanel"; }

    void resetHero(HeroInfoPtr value) override;
    int redShowLevel();
    void resetView();
    // The legend model's change: a hero turned legend plays the legend animation.
    void resetLegend(bool isLegend);
    void OnClickButton();
    Shown shown() const { return shown_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unfollow();
    void SendActivation(const std::vector<HeroInfoPtr>& heros);
    // The activation step's hero cards and items, one icon each (icons beyond are hidden).
    void ShowNeeds(Engine::GameObject* state);

    HeroInfoPtr hero_;
    HeroLegendModel* model_ = nullptr;
    Engine::ListenerId questListener_ = 0, legendListener_ = 0;
    int _level = 0;
    Shown shown_ = Shown::None;
};

} // namespace Vek::Module::Hero
