#pragma once
// The ways into the red-hero window (menu 346): the entry window (menu 345) with the
// five fighting heroes as cards on a ring, whose front card's hero can be entered; the
// hero card, whose potential counts up to the hero's current one; and the red-hero
// view of the legend tab, which describes the hero's special-line skill.

#include "engine/inject/Signal.h"
#include "heroes/window/RingHeroCard.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Hero {

class HeroInfo;

constexpr int kRedHeroWindowMenu = 346;
// The red-hero window wants a step-up level of 12 and up.
constexpr int kRedHeroStepLevel = 12;
constexpr int kNotFightingMessage = 1110, kStepTooLowMessage = 1111, kWeakTeamMessage = 1106;

// The red-hero card: red heroes show their effect at the red middle, a hero of full
// potential (180) its three top rise effects and no turn; any other its first rise effect
// and a turn 2.5 s later. Once its opening clip is out, its potential label counts up to
// the hero's current potential.
class RedHeroAnimationPanel : public Engine::CloneableComponent<RedHeroAnimationPanel, RingHeroCard> {
public:
    static constexpr Style kStyle{"RedHeroAnimationPanel", "RoundAnimation2", 2.5f};
    static constexpr float kCountStep = 0.05f;

    RedHeroAnimationPanel() : CloneableComponent(kStyle) {}
    RedHeroAnimationPanel(const RedHeroAnimationPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroAnimationPanel"; }

    void PlayRedMiddle() override;
    void PlayOutEnd() override;
    // One fixed step at real time `now`: the label shows the next potential at most
    // every 0.05 s until it reaches the hero's current potential.
    void onFixedUpdate(float now);
    int shownPotential() const { return shownPotential_; }

protected:
    void OnDestroy() override;
    void refreshProps() override;

private:
    Engine::Signal<>* fixedStep_ = nullptr;
    Engine::ListenerId stepListener_ = 0;
    int shownPotential_ = 0;
    float time = -1.f;
};

class RedHeroEntryPanel : public Engine::CloneableComponent<RedHeroEntryPanel, UI::Window> {
public:
    static constexpr int kMenuId = 345;
    static constexpr int kCards = 5;

    RedHeroEntryPanel() = default;
    RedHeroEntryPanel(const RedHeroEntryPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroEntryPanel"; }

    void Init() override;
    // Gives card i fighting hero i at its current potential; with fewer than five
    // fighting heroes the cards stay empty.
    bool FillCards();
    // The ring turned: the front card is (n - the ring's off) mod n.
    void OnOffChange();
    void OpenToHero();
    RedHeroAnimationPanel* card(int index) const;
    int front() const { return front_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Widgets::UICircleScrollView> circleScrollView;
    int offChangeListener_ = 0;
    int front_ = 0;
};

class RedHeroView : public Engine::CloneableComponent<RedHeroView> {
public:
    RedHeroView() = default;
    RedHeroView(const RedHeroView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroView"; }

    // Describes the hero's special-line skill, by the first line that applies: dark,
    // carmot (its talent, or the way to choose one), violet, gold, red.
    void resetHero(std::shared_ptr<HeroInfo> info);
    void GoToRedHeroPanel();
    // The carmot screens are the scripts'; they open on the entry signal.
    void GoToCarmotHeroPanel();

protected:
    void Awake() override;

private:
    // The chosen carmot talent's name and skill, with the star level's numeral from
    // colour 9 on.
    static std::string CarmotTalentText(const HeroInfo& hero);

    std::shared_ptr<HeroInfo> _hero;
};

} // namespace Vek::Module::Hero
