#pragma once
// The icons of a star container: the step-up icon for the hero's next step (it
// flashes while every condition of that step holds) and the six growth icons of the
// current star (open, can be opened, or items lacking). Both open the needed-items
// window (menu 51) for their step or node; other players' heroes open nothing.

#include "engine/inject/Signal.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/window/HeroSetView.h"

#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Animation;
}
namespace Vek::Module::Widgets {
class LongPressedHandler;
}

namespace Vek::Module::Hero {

class HeroUpstepModel;
class UpsetWatcher;
class HeroVO;
class UpstepVO;

class UIHeroStarGrowupIcon : public Engine::CloneableComponent<UIHeroStarGrowupIcon, UI::MView> {
public:
    static constexpr int kNeedItemsMenu = 51;
    // Children: "open" (the open look), "active" (the highlight of a node that can open).
    static constexpr const char* kOpenPath = "open";
    static constexpr const char* kActivePath = "active";
    static constexpr const char* kTexturePath = "texture";
    // The twinkle of a node that can open.
    static constexpr const char* kGrowUpClip = "growUpFlashAnimation";
    // The star tooltip's offset from the icon, before its width is taken off x.
    static constexpr float kTipsRight = 80.f, kTipsDown = -183.f;
    static constexpr const char* kOpenSound = "audio_heropanel_growup";
    // An opened node's attribute texts float over it this far apart.
    static constexpr float kTextStep = 0.5f;
    static constexpr int kNoColour = -1;

    UIHeroStarGrowupIcon() = default;
    UIHeroStarGrowupIcon(const UIHeroStarGrowupIcon& other) : CloneableComponent(other), pos(other.pos) {}
    std::string_view TypeName() const override { return "UIHeroStarGrowupIcon"; }

    int pos = 0;
    HeroGrowState mState = HeroGrowState::ENABLE_ACTIVE;

    void SetVO(HeroVO* hero);
    void Click();
    // A long press on an open node shows its attributes in the star tooltip until released.
    void press();
    void pressUp();
    GrowupVO* growupVO() const { return growupVO_; }
    // The state redrawn; `action` plays the open texts when the node just opened.
    void updateState(bool action);
    // Floats `texts` over the icon through the star panel's tween view, then plays the
    // icon's particles and the growth sound; nothing without a tween view.
    void PlayLableAnimation(const std::vector<std::string>& texts);
    // The open and the locked look of `row` (the node's own row when none), drawn by
    // the step-up show whatever the node's state; opening plays the icon's particles and
    // the growth sound. A node not open looks grey.
    void SetOpenState(const Core::PB::HeroGrowupConfig* row);
    void DisableAnimation(const Core::PB::HeroGrowupConfig* row);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unfollow();
    // The node's row and picture taken, then its state drawn without the open texts.
    void refreshConfig();
    void Look(const Core::PB::HeroGrowupConfig* row, bool opened);
    void Twinkle(bool play);

    Engine::Ref<Engine::GameObject> activeSprite;
    Engine::Ref<Engine::Animation> growUpanimation;
    Engine::Ref<Widgets::LongPressedHandler> pressedHandler;
    const Core::PB::HeroGrowupConfig* config = nullptr;
    HeroVO* heroVO_ = nullptr;
    HeroUpstepModel* upstepModel_ = nullptr;
    GrowupVO* growupVO_ = nullptr;
    std::weak_ptr<const void> growupLife_;
    Engine::ListenerId openListener_ = 0;
    bool _isOnEnable = false;
    bool _hasTips = false;
};

class UIHeroStartUpstepIcon : public Engine::CloneableComponent<UIHeroStartUpstepIcon, HeroSetView> {
public:
    static constexpr const char* kActivePath = "active";
    static constexpr const char* kOpenPath = "open";
    static constexpr const char* kNamePath = "skillNameLable";
    static constexpr const char* kTexturePath = "texture";
    // The flash of a step whose every condition holds.
    static constexpr const char* kFlashClip = "flashAnimation";

    UIHeroStartUpstepIcon();
    UIHeroStartUpstepIcon(const UIHeroStartUpstepIcon& other);
    ~UIHeroStartUpstepIcon() override;
    std::string_view TypeName() const override { return "UIHeroStartUpstepIcon"; }

    void SetVO(HeroVO* hero);
    void Click();
    UpstepVO* upstepVO() const { return upstepVO_; }
    // The opened and the locked look of `step` (the shown step when none).
    void Opened(UpstepVO* step);
    void DisableAnimation(UpstepVO* step);
    // Every condition of the next step holds.
    bool value() const { return _value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void refresh();
    void onAction(bool value);
    void upstepStateChange();
    void Unfollow();
    void Look(UpstepVO* step, bool opened);
    void Flash(bool play);

    Engine::Ref<Engine::GameObject> activeSprite;
    Engine::Ref<Engine::Animation> flashAnimation;
    HeroVO* heroVO_ = nullptr;
    HeroUpstepModel* upstepModel_ = nullptr;
    UpstepVO* upstepVO_ = nullptr;
    std::unique_ptr<UpsetWatcher> _upsetWatcher;
    Engine::ListenerId stateListener_ = 0;
    bool _value = false;
};

} // namespace Vek::Module::Hero
