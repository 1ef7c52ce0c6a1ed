#pragma once
// The views the guide shows: the dialogue window (menu 60), the highlight that points
// at one element of a window, the full-screen mask that passes a touch through to the
// highlighted element, and the guide overlay held by the scene root while a guide runs.

#include "core/Hook.h"
#include "engine/scene/Vector.h"
#include "guide/scenarios/StepPlayers.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <utility>

namespace Vek::Engine {
class Animation;
class UICollider;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Effects {
class TextPopup;
} // namespace Vek::Module::Effects

namespace Vek::Module::Scenarios {

// System message 160: a touch beside the highlighted element.
inline constexpr int kTouchBesideMessage = 160;

// The dialogue window. Children: "Dialogue" (the touch target, with its ScenarioObject),
// "NameL", "NameR", "DialogueL", "DialogueR" (labels whose text is typed out),
// "ImgL", "ImgR" (portraits, UIImage), "SpriteL", "SpriteR" (the speech arrows). The
// window's own Animation may hold the clip "HideAnimation", the arrows' Animations
// "MoveAndAlphaL2" and "MoveAndAlphaR2": the window hides when the hide clip ends.
class ScenarioDialogueView : public Engine::CloneableComponent<ScenarioDialogueView, UI::Window>,
                             public IDialogueView {
public:
    static constexpr int kMenuId = 60;
    std::string_view TypeName() const override { return "ScenarioDialogueView"; }

    UI::ScenarioObject* sObject() const override { return scenarioObject_.Get(); }
    void SetData(const DialogueVO& step) override;
    static constexpr const char* kHideClip = "HideAnimation";
    // Plays the hide clips and hides the window at the hide clip's end (at once without
    // one); dropped while a hide runs or when nothing is shown.
    void PlayHideAnimation(std::function<void()> done) override;
    void Hide() override;
    using UI::Window::SetData;

protected:
    void Awake() override;

private:
    Engine::Ref<UI::ScenarioObject> scenarioObject_;
    Engine::Ref<Engine::UILabel> nameL_, nameR_, dialogueL_, dialogueR_;
    Engine::Ref<Engine::GameObject> imgL_, imgR_, spriteL_, spriteR_;
    Engine::Ref<Effects::TextPopup> typingL_, typingR_;
    Engine::Ref<Engine::Animation> hideAnimation, hideAnimationR, hideAnimationL;
    bool _hasData = false;
    bool _isRunAnimation = false;
    std::function<void()> action;
};

// A highlight on one element. Its object's name carries its step uuid and the
// element number the window reads: "Quide_<step>_<optId>". Child "Img" is the
// bobbing pointer, "Name" an optional caption, "HelperSprite" an optional sprite that
// slides and fades in with the caption on it, and "ForIphoneX" an optional rectangle
// whose side anchors move in from a notched screen's edge.
class ScenarioQuideView : public Engine::CloneableComponent<ScenarioQuideView>, public UI::IQuideView {
public:
    std::string_view TypeName() const override { return "ScenarioQuideView"; }

    bool needDestroy = false;

    UI::ScenarioObject* sObject() const override { return imgParent_.Get(); }
    void sObject(UI::ScenarioObject* target) override { imgParent_ = target; }
    int varId() const override { return Named().second; }
    int Step() const override { return Named().first; }
    int StepIndex() const override { return _stepIndex; }
    void StepIndex(int index) override { _stepIndex = index; }
    Engine::GameObject* ViewObject() const override { return GetGameObject(); }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override;
    void Play(const std::string& caption);
    void End() override;
    // A touch on the highlight's blocker instead of the target.
    void Click();
    bool IsEnd() const { return _isEnd; }

    // "Quide_<step>_<optId>": false for a name of another form.
    static bool ReadName(std::string_view name, int& step, int& optId);
    // How far the helper sprite slides in from.
    static constexpr float kHelperSlide = 150.f;

protected:
    void Start() override;

private:
    void PlayHelper(Engine::GameObject& self);

    // The step and element number of the object's name, read on first use (the view
    // may sit inactive in its template, where it never woke).
    std::pair<int, int> Named() const;

    Engine::Ref<UI::ScenarioObject> imgParent_;
    mutable std::optional<std::pair<int, int>> named_;
    int _stepIndex = 0;
    bool _isEnd = false;
    bool rested_ = false;
    Engine::Vector3 rest_{};
    bool helperRested_ = false;
    Engine::Vector3 helperRest_{};
};

// Passes a touch to the highlighted element below; scolds a touch beside it.
class ScenarioMask : public Engine::CloneableComponent<ScenarioMask> {
public:
    std::string_view TypeName() const override { return "ScenarioMask"; }
    // The touch at a screen point; real time gives the one-second rule.
    void Click(Engine::Vector2 screen, double now);

protected:
    // A click on the mask is the pointer's touch.
    void Awake() override;

private:
    double _time = -1e9;
};

// The full-screen blocker shown while a newbie guide runs; a touch reaches only the
// level-up window's buttons (objects with a "LevelUpButtonMask" component).
class NewbieGuideView : public Engine::CloneableComponent<NewbieGuideView, UI::Window> {
public:
    std::string_view TypeName() const override { return "NewbieGuideView"; }
    void Click(Engine::Vector2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _num = 0;
    // The full-screen collider among the view's children, found on first use.
    Engine::Ref<Engine::UICollider> _boxCollider;
};

// The messages of the views (system message 160), set by the client's wiring.
struct GuideViewServices {
    static inline Core::Hook<void(int id)> showSysmsg{"GuideViewServices.showSysmsg"};
};

void RegisterScenarioTemplateComponents();

} // namespace Vek::Module::Scenarios
