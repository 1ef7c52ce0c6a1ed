#pragma once
// The ways into the red-hero window (menu 346): the entry window (menu 345) with the
// five fighting heroes as cards on a ring, whose front card's hero can be entered; the
// hero card, whose potential counts up to the hero's current one; and the red-hero
// view of the legend tab, which describes the hero's special-line skill.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Module::Hero {

class HeroInfo;

constexpr int kRedHeroWindowMenu = 346;
// The red-hero window wants a step-up level of 12 and up.
constexpr int kRedHeroStepLevel = 12;
constexpr int kNotFightingMessage = 1110, kStepTooLowMessage = 1111, kWeakTeamMessage = 1106;

class RedHeroAnimationPanel : public Engine::CloneableComponent<RedHeroAnimationPanel> {
public:
    static constexpr float kCountStep = 0.05f;

    RedHeroAnimationPanel() = default;
    RedHeroAnimationPanel(const RedHeroAnimationPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroAnimationPanel"; }

    void SetHero(std::shared_ptr<HeroInfo> value, int oldPotential);
    // One fixed step at real time `now`: the label shows the next potential at most
    // every 0.05 s until it reaches the hero's current potential.
    void onFixedUpdate(float now);
    const std::shared_ptr<HeroInfo>& hero() const { return hero_; }
    int shownPotential() const { return shownPotential_; }

protected:
    void Update() override;

private:
    std::shared_ptr<HeroInfo> hero_;
    int _oldPotential = 0;
    int shownPotential_ = 0;
    float time_ = -1.f;
};

class RedHeroEntryPanel : public Engine::CloneableComponent<RedHeroEntryPanel, UI::Window> {
public:
    static constexpr int kMenuId = 345;
    static constexpr int kCards = 5;

    RedHeroEntryPanel() = default;
    RedHeroEntryPanel(const RedHeroEntryPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroEntryPanel"; }

    void Init() override;
    void FillCards();
    // The ring turned to `off`: the front card is (n - off) mod n.
    void OnOffChange(int off);
    void OpenToHero();
    RedHeroAnimationPanel* card(int index) const;
    int front() const { return front_; }

protected:
    void Awake() override;

private:
    int off_ = 0;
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
