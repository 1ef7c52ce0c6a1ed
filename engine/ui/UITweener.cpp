/*
 * Turns elapsed time into a factor between 0 and 1, bends it by an easing curve and hands it to a
 * subclass that blends `from` and `to`. Update advances the factor, Sample shapes it for the style
 * and calls OnUpdate, and a Once run that passes an end disables itself and runs its finish list.
 * The static Begin functions reuse or add the object's tweener, then set its ends.
 */
#include "engine/ui/UITweener.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Vek::Engine {
namespace {
float BounceOut(float t) {
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
Vector3 LerpV(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
} // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::EaseInOut:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::QuartInOut:
            return t < 0.5f ? 8.f * t * t * t * t : 1.f - 8.f * std::pow(1.f - t, 4.f);
        case Ease::BounceIn:
            return 1.f - BounceOut(1.f - t);
        case Ease::BounceOut:
            return BounceOut(t);
        case Ease::CircOut:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::QuartIn:
            return t * t * t * t;
    }
    return t;
}

UITweener* UITweener::current = nullptr;

// The copy takes over progress and direction but not the clock, so its delay counts afresh from
// its own start.
UITweener::UITweener(const UITweener& other)
    : Component(other),
      method(other.method),
      style(other.style),
      delay(other.delay),
      duration(other.duration),
      tweenGroup(other.tweenGroup),
      ignoreTimeScale(other.ignoreTimeScale),
      onFinished(other.onFinished),
      factor_(other.factor_),
      sign_(other.sign_) {}

// Factor change per second, signed by direction: a duration of 0.5 gives 2. Without a duration a
// fixed rate avoids dividing by zero and keeps the sign that direction() reads.
float UITweener::amountPerDelta() const { return duration > 0.f ? sign_ / duration : sign_ * 1000.f; }

// Sets only the clock; the factor stays, so Play can turn a half-finished run round where it is.
// Starting lastTime_ at the end of the delay keeps the delay out of the first step.
void UITweener::Restart() {
    startTime_ = (ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime()) + delay;
    lastTime_ = startTime_;
    started_ = true;
}

void UITweener::OnEnable() {
    if (!started_) Restart();
}

void UITweener::OnDisable() { started_ = false; }

void UITweener::Play(bool forward) {
    sign_ = forward ? 1.f : -1.f;
    SetEnabled(true);
    // Needed even after enabling, since OnEnable leaves a tweener that has already started alone.
    // The Update that follows applies the value within this call when there is no delay.
    Restart();
    Update();
}

void UITweener::Toggle() { Play(sign_ < 0.f); }

void UITweener::ResetToBeginning() {
    Restart();
    factor_ = sign_ < 0.f ? 1.f : 0.f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float f = std::clamp(factor, 0.f, 1.f);
    // PingPong folds the factor so that its middle is the far end: 0.25 gives 0.5, 0.5 gives 1,
    // 0.75 gives 0.5 again.
    if (style == Style::PingPong && f > 0.5f)
        f = 2.f - 2.f * f;
    else if (style == Style::PingPong)
        f *= 2.f;
    OnUpdate(Evaluate(method, f), isFinished);
}

void UITweener::Update() {
    double now = ignoreTimeScale ? Time::UnscaledTime() : Time::GameTime();
    if (!started_) Restart();
    if (now < startTime_) return;
    float delta = static_cast<float>(now - lastTime_);
    lastTime_ = now;
    factor_ += amountPerDelta() * delta;
    // Wrapping keeps the overshoot, so no time is lost: Loop takes 1.3 to 0.3, PingPong takes 1.2
    // to 0.8 and turns round.
    if (style == Style::Loop && factor_ > 1.f) {
        factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong && (factor_ > 1.f || factor_ < 0.f)) {
        factor_ = factor_ > 1.f ? 2.f - factor_ : -factor_;
        sign_ = -sign_;
    }
    // With a duration, standing exactly on an end is not finished, so a reverse run that starts at
    // factor 1 is not over at once.
    bool finished = style == Style::Once && (duration <= 0.f || factor_ > 1.f || factor_ < 0.f);
    if (!finished) {
        Sample(factor_, false);
        return;
    }
    factor_ = std::clamp(factor_, 0.f, 1.f);
    Sample(factor_, true);
    // Disabled before the list runs, so a callback that calls Play leaves the tweener enabled. The
    // previous `current` is put back because a callback may finish another tweener inside this
    // list.
    SetEnabled(false);
    UITweener* previous = current;
    current = this;
    ExecuteAll(onFinished);
    current = previous;
}

void TweenPosition::OnUpdate(float f, bool) { GetGameObject()->SetLocalPosition(LerpV(from, to, f)); }
void TweenScale::OnUpdate(float f, bool) { GetGameObject()->SetLocalScale(LerpV(from, to, f)); }
// Each angle blends on its own: 350 to 10 turns back through 180, not across 0.
void TweenRotation::OnUpdate(float f, bool) { GetGameObject()->SetLocalEulerAngles(LerpV(from, to, f)); }
void TweenColor::OnUpdate(float f, bool) {
    if (UIWidget* widget = GetGameObject()->GetComponent<UIWidget>()) widget->color = Lerp(from, to, f);
}
void TweenFloat::OnUpdate(float f, bool) {
    if (onValue) onValue(from + (to - from) * f);
}

float TweenAlpha::value() const {
    if (const UIWidget* widget = GetGameObject()->GetComponent<UIWidget>()) return widget->alpha();
    if (const UIPanel* panel = GetGameObject()->GetComponent<UIPanel>()) return panel->alpha;
    return 1.f;
}

void TweenAlpha::value(float alpha) {
    if (UIWidget* widget = GetGameObject()->GetComponent<UIWidget>())
        widget->alpha(alpha);
    else if (UIPanel* panel = GetGameObject()->GetComponent<UIPanel>())
        panel->alpha = alpha;
}

void TweenAlpha::OnUpdate(float f, bool) { value(from + (to - from) * f); }

template <class T>
T* UITweener::Begin(GameObject* object, float seconds) {
    // Reusing the component retargets a running tween; its method, style, delay and finish list
    // carry over.
    T* tween = object->GetComponent<T>();
    if (!tween) tween = object->AddComponent<T>();
    tween->duration = seconds;
    tween->factor_ = 0.f;
    tween->sign_ = 1.f;
    tween->SetEnabled(true);
    tween->Restart();
    return tween;
}

TweenPosition* TweenPosition::Begin(GameObject* object, float seconds, Vector3 pos) {
    TweenPosition* t = UITweener::Begin<TweenPosition>(object, seconds);
    t->from = object->LocalPosition();
    t->to = pos;
    return t;
}

TweenPosition* TweenPosition::BeginAtSpeed(GameObject* object, Vector3 pos, float unitsPerSecond) {
    if (!(unitsPerSecond > 0.f)) return nullptr;
    const Vector3 way = pos - object->LocalPosition();
    const float distance = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
    TweenPosition* t = Begin(object, distance / unitsPerSecond, pos);
    // A reused tweener may carry another curve, which would make the speed uneven. A way of (30,
    // 40, 0) at 100 units a second lasts 0.5 seconds.
    t->method = Ease::Linear;
    return t;
}

TweenScale* TweenScale::Begin(GameObject* object, float seconds, Vector3 scale) {
    TweenScale* t = UITweener::Begin<TweenScale>(object, seconds);
    t->from = object->LocalScale();
    t->to = scale;
    return t;
}

TweenRotation* TweenRotation::Begin(GameObject* object, float seconds, Vector3 euler) {
    TweenRotation* t = UITweener::Begin<TweenRotation>(object, seconds);
    t->from = object->LocalEulerAngles();
    t->to = euler;
    return t;
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float seconds, float alpha) {
    TweenAlpha* t = UITweener::Begin<TweenAlpha>(object, seconds);
    t->from = t->value();
    t->to = alpha;
    return t;
}

TweenColor* TweenColor::Begin(GameObject* object, float seconds, Color color) {
    TweenColor* t = UITweener::Begin<TweenColor>(object, seconds);
    const UIWidget* widget = object->GetComponent<UIWidget>();
    t->from = widget ? widget->color : Color::White();
    t->to = color;
    return t;
}

} // namespace Vek::Engine
