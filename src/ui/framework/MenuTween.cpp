/*
 * Turns each play into a list of timed steps, one or two per container, which Update advances by
 * game time until the finishing step is done. The finish handler then tells the window, and on
 * closing also raises the close signal and asks the window manager to remove the window. One flag
 * per direction records whether that direction is idle; a play clears its own flag first and the
 * handler sets both again. The click component at the end works apart from this and replays a
 * widget's own tweeners.
 */
#include "ui/framework/MenuTween.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuSignal.h"
#include "ui/framework/UiLog.h"
#include "ui/framework/Window.h"

namespace Vek::Module::UI {

using Engine::Ease;
using Engine::UIWidget;
using Engine::Vector3;

namespace {

struct Move {
    float duration;
    Ease ease;
};

// Timings of the two steps of the scale and slide kinds, by direction.
constexpr Move kScaleOpen[2] = {{0.2f, Ease::Linear}, {0.1f, Ease::QuartInOut}};
// Closing swaps the two durations of opening, so the scale kind takes 0.3 s either way.
constexpr Move kScaleClose[2] = {{0.1f, Ease::Linear}, {0.2f, Ease::QuartInOut}};
constexpr Move kSlideOpen[2] = {{0.3f, Ease::Linear}, {0.1f, Ease::Linear}};
constexpr Move kSlideClose[2] = {{0.1f, Ease::Linear}, {0.3f, Ease::Linear}};
constexpr float kAlphaSeconds = 0.1f;

// Called before a container is scaled or moved; the fade leaves the anchor alone, as it changes
// neither.
void Detach(UIWidget& w) { w.SetAnchor(nullptr); }
void ShowObject(UIWidget& w) { w.GetGameObject()->SetActive(true); }
void Scale(UIWidget& w, float s) { w.GetGameObject()->SetLocalScale({s, s, s}); }
void PlaceX(UIWidget& w, float x) {
    Vector3 p = w.GetGameObject()->LocalPosition();
    w.GetGameObject()->SetLocalPosition({x, p.y, p.z});
}

} // namespace

// Copies the settings only. The window reference, flags and steps start at their defaults, so a
// clone made in mid-play is idle and looks up its own window. The copied containers are still the
// source's until RemapReferences runs.
MenuTween::MenuTween(const MenuTween& other)
    : CloneableComponent(other),
      isPlayOpenTween(other.isPlayOpenTween),
      isPlayCloseTween(other.isPlayCloseTween),
      tweenType(other.tweenType),
      panelContainerList(other.panelContainerList) {}

void MenuTween::RemapReferences(const Engine::CloneMap& map) {
    for (auto& container : panelContainerList)
        if (UIWidget* w = container.Get()) container = map.Map(w);
}

void UI_PlayTweenForMenu::RemapReferences(const Engine::CloneMap& map) {
    if (UIWidget* w = widget.Get()) widget = map.Map(w);
}

void MenuTween::Awake() { Win(); }

// Looks the window up once and keeps it; while none is found, each call tries again, so a Window
// added after Awake is still picked up.
Window* MenuTween::Win() {
    if (!win_ && GetGameObject()) win_ = GetGameObject()->GetComponent<Window>();
    return win_.Get();
}

// TweenPosition2 and TweenPosition3 are not animated kinds, and references that have gone empty do
// not count as containers.
bool MenuTween::CanAnimate() const {
    bool animatedKind = tweenType == MenuTweenType::TweenAlpha1 || tweenType == MenuTweenType::TweenScale1 ||
                        tweenType == MenuTweenType::TweenPosition1;
    bool anyContainer = false;
    for (const auto& c : panelContainerList) anyContainer = anyContainer || c.Get() != nullptr;
    return animatedKind && anyContainer;
}

// A second play in the same direction is refused while the first runs. A play in the opposite
// direction is accepted and replaces the running steps, and the interrupted direction never
// reports its finish.
void MenuTween::PlayTween(bool opening) {
    SetEnabled(true);
    if (!Win()) {
        LogError("MenuTween PlayTween : The Window Is NULL !!!");
        return;
    }
    if (opening ? !isOpenTweenFinish_ : !isCloseTweenFinish_) {
        LogWarning(opening ? "MenuTween PlayTween the before opentween is not finish"
                           : "MenuTween PlayTween the before closetween is not finish");
        return;
    }
    // Must be set before any finish handler can run: a handler returns at once if its own flag is
    // already true, and the window would then never be told.
    isOpenTweenFinish_ = !opening;
    isCloseTweenFinish_ = opening;
    opening_ = opening;
    steps_.clear();
    if (!CanAnimate()) {
        // Nothing can animate (a kind without animation, or no containers): finish now,
        // so the window still opens fully and a closing window still goes.
        LogWarning("MenuTween of " + GetGameObject()->Name() + " has nothing to animate (kind " +
                   std::to_string(static_cast<int>(tweenType)) + "); finishing at once");
        opening ? onOpenTweenFinish() : onCloseTweenFinish();
        return;
    }
    bool animated = opening ? isPlayOpenTween : isPlayCloseTween;
    double now = Engine::Time::GameTime();
    // Only live containers are gathered, so the last one here really gets steps. Were the last
    // list entry empty and counted, no step would carry the finish.
    std::vector<UIWidget*> containers;
    for (const auto& c : panelContainerList)
        if (UIWidget* w = c.Get()) containers.push_back(w);
    for (std::size_t i = 0; i < containers.size(); ++i)
        AddContainerSteps(*containers[i], opening, animated, i + 1 == containers.size(), now);
    // Applies the starting values in this frame. With animation switched off the zero-length steps
    // also complete here, so the finish handler runs before PlayTween returns.
    Advance(now);
}

void MenuTween::AddContainerSteps(UIWidget& container, bool opening, bool animated, bool last, double now) {
    auto addStep = [&](double start, float duration, Ease ease, std::function<void(UIWidget&, float)> apply,
                       bool finishes) {
        // Containers share the same timings, so the final step of the last one is enough to end
        // the whole play.
        steps_.push_back({&container, start, duration, ease, std::move(apply), finishes && last, false});
    };
    switch (tweenType) {
        case MenuTweenType::TweenAlpha1: {
            float from = opening ? 0.5f : 1.f, to = opening ? 1.f : 0.5f;
            // The end value is set directly, and an empty step of zero length still takes the play
            // through the normal finish path.
            if (!animated) {
                OnAlphaChange(to);
                addStep(
                    now, 0.f, Ease::Linear, [](UIWidget&, float) {}, true);
                return;
            }
            OnAlphaChange(from);
            // Each step fades the whole container list rather than the widget it is given, which
            // is harmless because the steps of one play share start and duration.
            addStep(
                now, kAlphaSeconds, Ease::Linear,
                [this, from, to](UIWidget&, float t) { OnAlphaChange(from + (to - from) * t); }, true);
            return;
        }
        case MenuTweenType::TweenScale1: {
            Detach(container);
            // Both directions overshoot to 1.1. Opening goes from 0.4 to 1.1 in 0.2 s and settles
            // at 1 in 0.1 s; at 0.15 s the linear first step has t = 0.75 and the scale is 0.4 +
            // 0.7 * 0.75 = 0.925.
            float start = opening ? 0.4f : 1.f, peak = 1.1f, end = opening ? 1.f : 0.4f;
            ShowObject(container);
            if (!animated) {
                Scale(container, end);
                addStep(
                    now, 0.f, Ease::Linear, [](UIWidget&, float) {}, true);
                return;
            }
            Scale(container, start);
            const Move* m = opening ? kScaleOpen : kScaleClose;
            addStep(
                now, m[0].duration, m[0].ease,
                [start, peak](UIWidget& w, float t) { Scale(w, start + (peak - start) * t); }, false);
            addStep(
                now + m[0].duration, m[1].duration, m[1].ease,
                [peak, end](UIWidget& w, float t) { Scale(w, peak + (end - peak) * t); }, true);
            return;
        }
        case MenuTweenType::TweenPosition1: {
            Detach(container);
            float view = MUIRootModel::ActualViewSize().x;
            int half = container.width() / 2;
            // For a view 1000 wide and a container 400 wide, half is 200, rest is -300, off is
            // -700 and the peak is -290. With x measured from centre to centre, rest puts the left
            // edge flush with the view and off places the container just outside it.
            float rest = static_cast<float>(half) - view / 2.f;
            float off = -view / 2.f - static_cast<float>(half);
            float start = opening ? off : rest, peak = rest + 10.f, end = opening ? rest : off;
            ShowObject(container);
            if (!animated) {
                PlaceX(container, end);
                addStep(
                    now, 0.f, Ease::Linear, [](UIWidget&, float) {}, true);
                return;
            }
            PlaceX(container, start);
            const Move* m = opening ? kSlideOpen : kSlideClose;
            addStep(
                now, m[0].duration, m[0].ease,
                [start, peak](UIWidget& w, float t) { PlaceX(w, start + (peak - start) * t); }, false);
            addStep(
                now + m[0].duration, m[1].duration, m[1].ease,
                [peak, end](UIWidget& w, float t) { PlaceX(w, peak + (end - peak) * t); }, true);
            return;
        }
        default:
            return;
    }
}

void MenuTween::Update() { Advance(Engine::Time::GameTime()); }

// Steps run in list order, so when a long frame passes both steps of a container, the first sets
// its peak and the second then overwrites it with the later value.
void MenuTween::Advance(double now) {
    bool finished = false;
    for (Step& step : steps_) {
        if (step.done || now < step.start) continue;
        // A zero duration counts as complete at once and avoids a division by zero.
        float t = step.duration > 0.f ? static_cast<float>((now - step.start) / step.duration) : 1.f;
        UIWidget* w = step.container.Get();
        if (t >= 1.f) {
            step.done = true;
            t = 1.f;
        }
        // A container that has gone is skipped, but its step still counts as done, so losing the
        // last container cannot hold up the finish.
        if (w) step.apply(*w, Engine::Evaluate(step.ease, t));
        finished = finished || (step.done && step.finishes);
    }
    // Finishing waits until the loop is over, because it clears the list being walked.
    if (!finished) return;
    steps_.clear();
    opening_ ? onOpenTweenFinish() : onCloseTweenFinish();
}

void MenuTween::OnAlphaChange(float value) {
    for (const auto& c : panelContainerList)
        if (UIWidget* w = c.Get()) w->alpha(value);
}

void MenuTween::onOpenTweenFinish() {
    if (isOpenTweenFinish_) return;
    Window* window = Win();
    LogInfo("MenuTween OnOpenTweenFinish : " + std::to_string(window->MenuId()) +
            "   Name : " + GetGameObject()->Name() + "   Time : " + std::to_string(Engine::Time::GameTime()));
    window->FinishOpen();
    isOpenTweenFinish_ = isCloseTweenFinish_ = true;
    SetEnabled(false);
}

// The order matters to listeners: the window finishes its own close, then the signal goes out, and
// only then is the manager asked to remove it. The window's own manager is preferred over the
// global instance.
void MenuTween::onCloseTweenFinish() {
    if (isCloseTweenFinish_) return;
    Window* window = Win();
    LogInfo("MenuTween OnCloseTweenFinish : " + std::to_string(window->MenuId()) +
            "   Name : " + GetGameObject()->Name() + "   Time : " + std::to_string(Engine::Time::GameTime()));
    Engine::Ref<Window> keep(window);
    window->OnCloseFinish();
    MenuSignal::menuCloseFinishSignal(window->MenuId());
    if (MenuManager* manager = window->menuManager ? window->menuManager : MenuManager::instance)
        manager->OnRemoveWindow(*window, true);
    isOpenTweenFinish_ = isCloseTweenFinish_ = true;
    SetEnabled(false);
}

// Gathers the tweeners once. Without a widget it leaves collected_ false, so a later call can
// still succeed. They are disabled so that they wait for the click, and put in group 0, the group
// the click handler plays.
void UI_PlayTweenForMenu::Collect() {
    Engine::GameObject* target = widget ? widget->GetGameObject() : nullptr;
    if (collected_ || !target) return;
    collected_ = true;
    tweeners = target->GetComponents<Engine::UITweener>();
    for (Engine::UITweener* t : tweeners) {
        t->SetEnabled(false);
        t->tweenGroup = 0;
    }
}

void UI_PlayTweenForMenu::Awake() {
    Collect();
    RegisterMessage("OnClick", [this](const std::any&) {
        Engine::GameObject* target = widget ? widget->GetGameObject() : nullptr;
        if (!target) return;
        auto* play = target->GetComponent<Engine::UIPlayTween>();
        if (!play) {
            play = target->AddComponent<Engine::UIPlayTween>();
            play->tweenTarget = target;
            // No trigger of its own, so playing starts from this handler alone.
            play->trigger = Engine::UIPlayTween::Trigger::None;
        }
        play->playDirection = Engine::UITweener::Direction::Forward;
        play->tweenGroup = 0;
        // Rewinds first, so a repeated click replays from the beginning.
        for (Engine::UITweener* t : tweeners) t->ResetToBeginning();
        Engine::Ref<Engine::UIPlayTween> controller(play);
        play->onFinished.push_back(Engine::EventDelegate(
            [controller] {
                // Take this hook off the list of the controller that reports.
                if (Engine::UIPlayTween* reporting = Engine::UIPlayTween::current)
                    std::erase_if(reporting->onFinished, [](const Engine::EventDelegate& d) {
                        // Must equal the name given to the delegate below, or the hooks would stay
                        // on the list and grow by one per click.
                        return d.methodName == "onTweenFinish";
                    });
            },
            this, "onTweenFinish"));
        play->Play(true);
    });
}

// Second attempt, for a widget that was assigned after Awake.
void UI_PlayTweenForMenu::Start() { Collect(); }

} // namespace Vek::Module::UI
