#pragma once
// Open and close animation of a window's content containers: fade, pop-in scale or a
// slide from the left edge. Its end decides when the window counts as fully open
// and when a closing window may go.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/UITweener.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::UI {

class Window;

enum class MenuTweenType : int {
    TweenAlpha1 = 0,
    TweenScale1 = 1,
    TweenPosition1 = 2,
    TweenPosition2 = 3,
    TweenPosition3 = 4
};

class MenuTween : public Engine::CloneableComponent<MenuTween> {
public:
    MenuTween() = default;
    MenuTween(const MenuTween& other);
    void RemapReferences(const Engine::CloneMap& map) override;

    bool isPlayOpenTween = true;
    bool isPlayCloseTween = true;
    MenuTweenType tweenType = MenuTweenType::TweenAlpha1;
    std::vector<Engine::Ref<Engine::UIWidget>> panelContainerList;

    bool IsOpenTweenFinish() const { return isOpenTweenFinish_; }
    bool IsCloseTweenFinish() const { return isCloseTweenFinish_; }
    // Whether this component animates at all: kinds with an animation and at least
    // one container. One that does not finishes each play at once.
    bool CanAnimate() const;

    void PlayOpenTween() { PlayTween(true); }
    void PlayCloseTween() { PlayTween(false); }
    void PlayTween(bool opening);
    void OnAlphaChange(float value);

    std::string_view TypeName() const override { return "MenuTween"; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Step {
        Engine::Ref<Engine::UIWidget> container;
        double start = 0.0;
        float duration = 0.f;
        Engine::Ease ease = Engine::Ease::Linear;
        std::function<void(Engine::UIWidget&, float eased)> apply;
        bool finishes = false; // the last container's final step
        bool done = false;
    };

    Window* Win();
    void onOpenTweenFinish();
    void onCloseTweenFinish();
    void Advance(double now);
    void AddContainerSteps(Engine::UIWidget& container, bool opening, bool animated, bool last, double now);

    Engine::Ref<Window> win_;
    bool isOpenTweenFinish_ = true;
    bool isCloseTweenFinish_ = true;
    bool opening_ = true;
    std::vector<Step> steps_;
};

// Replays a widget's own tweeners when that widget is clicked.
class UI_PlayTweenForMenu : public Engine::CloneableComponent<UI_PlayTweenForMenu> {
public:
    UI_PlayTweenForMenu() = default;
    UI_PlayTweenForMenu(const UI_PlayTweenForMenu& other) : CloneableComponent(other), widget(other.widget) {}
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::UIWidget> widget;
    std::vector<Engine::UITweener*> tweeners;

protected:
    void Awake() override;
    void Start() override;

private:
    void Collect();
    bool collected_ = false;
};

} // namespace Vek::Module::UI
