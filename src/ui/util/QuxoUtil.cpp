/*
 * Works out panel and widget depths over object trees, and creates, resets and removes tweens. The
 * two window-map functions share ForWindowPanels, so they agree on which windows count, and
 * SortDepth moves whole subtrees through AdjustDepth. BuildTween hands out one static
 * TweenBuilder: a chain points it at an object, adds tweens and closes with OnComplete, after
 * which AddTween refuses until Build is called again.
 */
#include "ui/util/QuxoUtil.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/util/TransformUtils.h"

#include <algorithm>

namespace Vek::Utils {

namespace {

constexpr const char* kMissingWindow = "QuxoUtil CalculateNextUIPanelDepth : the window is null !!!";

template <class F>
void ForWindowPanels(const std::map<int, Engine::GameObject*>& windows, F visit) {
    for (const auto& [menuId, window] : windows) {
        if (!window) {
            Core::Debugger::LogWarning(kMissingWindow);
            continue;
        }
        // Only the window's own flag is tested; panels that are inactive inside an active window
        // are still visited.
        if (!window->ActiveSelf()) continue;
        for (Engine::UIPanel* panel : window->template GetComponentsInChildren<Engine::UIPanel>(true))
            visit(panel);
    }
}

} // namespace

int QuxoUtil::CalculateNextUIPanelDepth(Engine::GameObject* object, bool includeInvisible) {
    // Starting at -1 makes a null object, or one without panels, give 1, while a highest depth of
    // 7 gives 9.
    int highest = -1;
    if (object)
        for (Engine::UIPanel* panel : object->GetComponentsInChildren<Engine::UIPanel>(includeInvisible))
            highest = std::max(highest, panel->depth());
    return highest + 2;
}

int QuxoUtil::CalculateNextUIPanelDepth(const std::map<int, Engine::GameObject*>& windows) {
    // The floor is 0 here, so no counted panels gives 2, and negative depths cannot pull the
    // result lower.
    int highest = 0;
    ForWindowPanels(windows, [&](Engine::UIPanel* panel) { highest = std::max(highest, panel->depth()); });
    return highest + 2;
}

void QuxoUtil::AddUIPanelDepth(const std::map<int, Engine::GameObject*>& windows, int delta) {
    ForWindowPanels(windows, [&](Engine::UIPanel* panel) { panel->depth(panel->depth() + delta); });
}

void QuxoUtil::SetLayerRecursively(Engine::GameObject* object, int layer) {
    ComponentUtils::ChangeLayer(object, layer);
}

void QuxoUtil::AdjustDepth(Engine::GameObject* object, int dep) {
    if (!object) return;
    // Adding the same amount to the whole tree, inactive widgets included, keeps the drawing order
    // inside it.
    for (Engine::UIWidget* widget : object->GetComponentsInChildren<Engine::UIWidget>(true))
        widget->depth(widget->depth() + dep);
}

void QuxoUtil::ResetAllTweens(Engine::GameObject* object) {
    if (!object) return;
    auto tweens = object->GetComponentsInChildren<Engine::UITweener>(true);
    // Longest delay first, so the tween that starts earliest is reset last and whatever its reset
    // writes is what stays. Equal delays keep their component order.
    std::stable_sort(
        tweens.begin(), tweens.end(),
        [](const Engine::UITweener* a, const Engine::UITweener* b) { return a->delay > b->delay; });
    for (Engine::UITweener* tween : tweens) tween->ResetToBeginning();
}

void QuxoUtil::RemoveAllTweens(Engine::GameObject* object) {
    if (!object) return;
    // Only tweens on the object itself go, not those of its children. They are destroyed at once,
    // so that a following OnComplete does not pick an old tween as the last one.
    for (Engine::UITweener* tween : object->GetComponents<Engine::UITweener>())
        Engine::Object::DestroyImmediate(tween);
}

void QuxoUtil::StopAllTweens(Engine::GameObject* object, bool isClearCallback) {
    if (!object) return;
    for (Engine::UITweener* tween : object->GetComponents<Engine::UITweener>()) {
        // Without the flag the callbacks stay on the disabled tweens and can still run if those
        // are enabled and finish later.
        if (isClearCallback) tween->onFinished.clear();
        tween->SetEnabled(false);
    }
}

void QuxoUtil::SortDepth(std::span<Engine::Component* const> components, int delta) {
    std::vector<Engine::UIWidget*> widgets;
    int base = 1000;
    for (Engine::Component* component : components) {
        Engine::GameObject* object = component ? component->GetGameObject() : nullptr;
        Engine::UIWidget* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
        if (!widget) continue;
        widgets.push_back(widget);
        base = std::min(base, widget->depth());
    }
    // Equal heights keep the order of the input, so repeated calls do not shuffle them.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Engine::UIWidget* a, const Engine::UIWidget* b) {
                         return a->GetGameObject()->LocalPosition().y > b->GetGameObject()->LocalPosition().y;
                     });
    for (Engine::UIWidget* widget : widgets) {
        // The shift lands the widget exactly on base and carries its children along. With delta 10
        // and depths 8, 6 and 5 from top to bottom, base starts at 5, the shifts are -3, +9 and
        // +20, and the widgets end at 5, 15 and 25.
        AdjustDepth(widget->GetGameObject(), base - widget->depth());
        base += delta;
    }
}

TweenBuilder& QuxoUtil::BuildTween(Engine::GameObject* object) {
    static TweenBuilder builder;
    return builder.Build(object);
}

TweenBuilder& TweenBuilder::Build(Engine::GameObject* object) {
    obj = object;
    isComp = false;
    return *this;
}

TweenBuilder& TweenBuilder::Clear() {
    QuxoUtil::RemoveAllTweens(obj);
    return *this;
}

template <class T>
T* TweenBuilder::AddTween(float delay, float duration) {
    // Callers must check for null: it means no object is set or OnComplete has already closed the
    // chain.
    if (isComp || !obj) return nullptr;
    T* tween = obj->AddComponent<T>();
    tween->delay = delay;
    tween->duration = duration;
    tween->style = Engine::UITweener::Style::Once;
    tween->method = Engine::Ease::Linear; // the builder's curve rises with slope 1 from start to end
    tween->SetEnabled(true);
    return tween;
}

TweenBuilder& TweenBuilder::PositionTo(float delay, float duration, Engine::Vector3 to) {
    // The start is the position at the time of this call, not at the end of the delay.
    return obj ? PositionTo(delay, duration, to, obj->LocalPosition()) : *this;
}

TweenBuilder& TweenBuilder::PositionTo(float delay, float duration, Engine::Vector3 to,
                                       Engine::Vector3 from) {
    if (auto* tween = AddTween<Engine::TweenPosition>(delay, duration)) {
        tween->from = from;
        tween->to = to;
    }
    return *this;
}

TweenBuilder& TweenBuilder::AlphaTo(float delay, float duration, float to, float from) {
    if (auto* tween = AddTween<Engine::TweenAlpha>(delay, duration)) {
        tween->from = from < 0 ? tween->value() : from;
        if (to >= 0) tween->to = to;
    }
    return *this;
}

TweenBuilder& TweenBuilder::ScaleTo(float delay, float duration, float to, float from) {
    return ScaleTo(delay, duration, Engine::Vector3{to, to, to}, Engine::Vector3{from, from, from});
}

TweenBuilder& TweenBuilder::ScaleTo(float delay, float duration, Engine::Vector3 to, Engine::Vector3 from) {
    if (auto* tween = AddTween<Engine::TweenScale>(delay, duration)) {
        tween->from = from;
        tween->to = to;
    }
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
    if (!obj) return *this;
    // Closing the chain keeps a later, longer tween from being added after the last one was
    // chosen.
    isComp = true;
    Engine::UITweener* last = nullptr;
    for (Engine::UITweener* tween : obj->GetComponents<Engine::UITweener>())
        if (!last || tween->delay + tween->duration > last->delay + last->duration) last = tween;
    if (last) last->onFinished.emplace_back(std::move(callback));
    return *this;
}

} // namespace Vek::Utils
