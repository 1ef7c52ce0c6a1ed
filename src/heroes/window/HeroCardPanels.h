#pragma once
// The hero window's pictures of the selected hero: the card (name, potential, stars),
// the info panel (name, battle points, potential, stars and attribute rows) and the skill list of
// tab 1 (the hero's main and special-line skills and each step gift it can see, in sort
// order, in two columns). All follow
// the shown hero's attribute changes while they show it.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroSetView.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::Hero {

// Follows one hero's propeChange at a time.
class PropeFollower {
public:
    ~PropeFollower() { Stop(); }
    void Follow(const HeroInfoPtr& hero, std::function<void()> onChange);
    void Stop();

private:
    HeroInfoPtr hero_;
    Engine::ListenerId listener_ = 0;
};

class UIHeroCardBack;
class UIHeroCardFront;

// The card of the hero window: a front ("cardFront") and a back ("cardBack"); a touch
// turns it over with the card's clips, whose half-way point swaps the faces.
class UIHeroCard : public Engine::CloneableComponent<UIHeroCard, HeroSetView> {
public:
    static constexpr const char* kBackToFront = "heroPanelAnimationBtoF";
    static constexpr const char* kFrontToBack = "heroPanelAnimationFtoB";

    UIHeroCard() = default;
    UIHeroCard(const UIHeroCard& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroCard"; }

    void SetHero(HeroInfoPtr value) override;
    // Turns to whichever face is hidden.
    void OnClick();
    // After an avatar change: back to the front, with the new picture.
    void RefreshImage();
    UIHeroCardFront* front() const;
    UIHeroCardBack* back() const;

protected:
    void Awake() override;

private:
    void PlayClip(const char* clip);
    void ShowFace(bool front);

    Engine::Ref<Engine::Animation> cardAnimation;
};

class UIHeroInfoPanel : public Engine::CloneableComponent<UIHeroInfoPanel, HeroSetView> {
public:
    UIHeroInfoPanel() = default;
    UIHeroInfoPanel(const UIHeroInfoPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroInfoPanel"; }

    void OnSelected(HeroInfoPtr value) override { resetHero(std::move(value)); }
    void resetHero(HeroInfoPtr value) override;
    static constexpr int kDownloadMessage = 644;
    // The legend tab hides the battle points, moves the attributes up and offers the
    // optional hero art for download.
    void ResetView(int tab);
    // Asks (message 644) and then downloads the optional hero art.
    void GoTODownload();
    // The hero's animated figure, in its legend form for a legend while the optional art is there.
    static constexpr const char* kFigurePath = "avatar";

protected:
    void Awake() override;
    // A hidden panel lets its figure go; the next enabling draws it again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void refreshProps();
    PropeFollower follow_;
    HeroInfoPtr shown_;
    const HeroInfo* drawnFor_ = nullptr;
};

class UIHeroInfoScroll : public Engine::CloneableComponent<UIHeroInfoScroll, HeroSetView> {
public:
    static constexpr const char* kScrollPath = "scrollView";
    static constexpr const char* kCellPath = "skillItem";

    UIHeroInfoScroll() = default;
    UIHeroInfoScroll(const UIHeroInfoScroll& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "UIHeroInfoScroll"; }

    void SetHero(HeroInfoPtr value) override;
    // The tooltips a cell's long press shows; set by the hero window.
    void tootips(HeroPanelTips* tips) { tootips_ = tips; }
    void refreshItems();
    void Clean();
    int shownCells() const { return shown_; }

private:
    HeroInfoPtr hero_;
    Engine::Ref<HeroPanelTips> tootips_;
    int shown_ = 0;
};

} // namespace Vek::Module::Hero
