#pragma once
// The seal window (menu 220): the own heroes' heads, and for the chosen hero its seal
// (slots, stars, name, skill, model) with the rise, awaken, take-off, automatic-rise,
// pack, tips, rebirth and dismantle buttons, or the empty panel for a hero without one.

#include "engine/inject/Signal.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Engine {
class Animation;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::Seal {

class SealAvatar;
class SealItem;
class SealNullPanel;
class SealStarChange;
class SealStarContainer;
class SealStripeView;
class SealUpgradesWatcher;
class SealWeakUpWatcher;

class SealView : public Engine::CloneableComponent<SealView, UI::Window> {
public:
    static constexpr int kCannotMessage = 661, kEmptyPackMessage = 650, kAutoRiseAsk = 670,
                         kAutoWakeAsk = 671, kSlots = 6, kRebirthForm = 1, kBreakPage = 3,
                         kColourWithPages = 5;
    static constexpr const char* kStarPageClip = "SealStarShowAnimation";
    static constexpr const char* kStripePageClip = "SealStripeShowAnimation";
    // The star-rise effect, played once when the shown seal gains a star.
    static constexpr const char* kLevelUpClip = "SealLevelUpAnimation";
    static constexpr float kNotchShift = 60.f;
    static constexpr const char* kHeadList = "Heads";

    SealView();
    SealView(const SealView& other);
    ~SealView() override;
    std::string_view TypeName() const override { return "SealView"; }

    const std::shared_ptr<Hero::HeroInfo>& currentHero() const { return currentHero_; }
    const std::shared_ptr<SealItem>& seal() const { return seal_; }

    // A head chosen in the head list: its hero becomes the current one.
    void OnHeadIconSelect(std::uint32_t uid);
    void resetSeal();
    void posChange(int pos);
    void starChange(std::uint32_t uid);
    void ClickToggleButton();
    void ClickTips();
    void ClickRebirth();
    void ClickStarUpButton();
    void ClickWeakUp();
    void ClickOpenSealPack();
    void ClickTakedown();
    void OpenDivideSealView();
    void ClickAuto();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowHeroes();
    void BuildHeads();
    void MarkHead();
    void resetSealView();
    void RefreshAutoButton();
    void RefreshRedPoint();
    void PointWatchersAtSeal();
    // With `animate` the page's clip plays from its start; without, the page just shows.
    void onToggleView(bool animate);
    void Listen();
    void Unlisten();

    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes_;
    std::shared_ptr<Hero::HeroInfo> currentHero_;
    std::shared_ptr<SealItem> seal_;
    // The other player shown, none for the own heroes.
    std::optional<OtherSeals> other_;
    int toggledIndex_ = 0;
    // The rise and awakening hints of the shown seal, made on first use and then reset.
    std::unique_ptr<SealUpgradesWatcher> upgradesWatcher_;
    std::unique_ptr<SealWeakUpWatcher> _sealWeakUpWatcher;
    std::vector<std::function<void()>> unlisten_;
    // Held weakly: children of the window, gone before it at teardown.
    std::shared_ptr<SealStarChange> sealStarChange;
    Engine::Ref<Engine::GameObject> levelUpAnimation, menuGameObj, viewContent, autoToNextStarButton,
        starUpButton, weakUpButton, takedownButton, redPoint, toggledObj, skillLableSprite, starContainer,
        stripeContainer, starBtn, stripeBtn;
    Engine::Ref<Engine::UILabel> skillLable;
    Engine::Ref<SealAvatar> sealAvatar;
    Engine::Ref<SealStarContainer> sealStarContainer;
    Engine::Ref<SealStripeView> sealStripeView;
    Engine::Ref<SealNullPanel> _sealNullPanel;
    Engine::Ref<Engine::Animation> stripeAnimation;
};

} // namespace Vek::Module::Seal
