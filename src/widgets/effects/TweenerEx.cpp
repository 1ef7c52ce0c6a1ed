/*
 * Runs tweens as per-frame routines that write alpha, scale, position, rotation, bar or effect
 * state to a list of targets. Begin marks the tween running, captures what its kind needs from the
 * targets, then starts Play, which repeats Step until it returns true and then calls
 * CompleteTween. Progress is measured from startTime, which Begin does not set, so the caller must
 * set it first. The shared base handles status, target activation and cancelling. The proxy
 * component stands outside that routine: other code reports its completion and a component tween
 * polls it.
 */
#include "widgets/effects/TweenerEx.h"

#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/ParticleEffects.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::TweenEx {

using Engine::GameObject;
using Engine::Vector3;

float EvaluateCurve(const TweenCurve& curve, float t) { return curve ? curve(t) : t; }

float GameNow() { return static_cast<float>(Engine::Time::GameTime()); }

namespace {
float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
// The factor is clamped, so a curve result of 1.1 still gives b; a caller that wants overshoot
// must interpolate on its own.
float LerpClamped(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 LerpClamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
// A duration of zero or less counts as finished, which keeps the division away from zero.
float Progress(float elapsed, float duration) { return duration > 0.f ? elapsed / duration : 1.f; }

// A level value as a bar shows it: full from the limit on, else the filled fraction.
float ShownLevel(float value, float limit) { return value >= limit ? 1.f : LevelFraction(value); }

// The first component of `target` that is an avatar view.
AvatarView* AvatarViewOf(const GameObject& target) {
    // AvatarView is not itself a component type, so each component is tested with a dynamic cast
    // to that interface.
    for (Engine::Component* component : target.GetComponents<Engine::Component>())
        if (auto* view = dynamic_cast<AvatarView*>(component)) return view;
    return nullptr;
}

void SetAllActive(const std::vector<GameObject*>& objects, bool active) {
    for (GameObject* object : objects)
        if (object) object->SetActive(active);
}
} // namespace

// Kinds call this before they start their routine: the first step may complete the tween at once,
// and setting Running afterwards would overwrite Finish1.
void TweenerEx::Begin() {
    status = TweenerStatus::Running;
    if (activeOnBegin) SetAllActive(targets, true);
}

// Ends the tween without calling OnComplete. The status returns to Standby, not to a finished
// value, while inactiveOnEnd still applies as on normal completion.
void TweenerEx::Cancel() {
    StopAllRoutines();
    startTime = -1.f;
    status = TweenerStatus::Standby;
    if (inactiveOnEnd) SetAllActive(targets, false);
}

void TweenerEx::CompleteTween() {
    status = TweenerStatus::Finish1;
    // The callback runs with the status already Finish1 but before inactiveOnEnd hides the
    // targets, so it still finds them as the tween left them.
    if (OnComplete) OnComplete();
    if (inactiveOnEnd) SetAllActive(targets, false);
}

void TweenerEx::RemapReferences(const Engine::CloneMap& map) {
    for (GameObject*& target : targets) target = map.Map(target);
}

// Belongs at the end of a kind's Begin, because the first step already reads the lists that Begin
// fills.
void TweenerEx::StartPlaying() { StartRoutine(Play()); }

// Step sees true only on the first pass, which lets a kind trigger its animation once. A step that
// returns true completes the tween in that same frame, without another wait.
Engine::Routine TweenerEx::Play() {
    for (bool first = true;; first = false) {
        if (Step(first)) {
            CompleteTween();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void ProxyTweenEx::Begin() {
    if (beginAction) beginAction();
    // Cleared after beginAction, so a Complete call made inside that action does not count;
    // completion has to be reported later.
    complete = false;
}

void ProxyTweenEx::Cancel() {
    if (cancelAction) cancelAction();
    // A cancelled proxy counts as complete, so a tween polling it does not wait for it any longer.
    complete = true;
}

void AlphaTweenerEx::Begin() {
    TweenerEx::Begin();
    cachedWidgets.clear();
    cachedFrom.clear();
    for (GameObject* target : targets) {
        if (!target) continue;
        auto* widget = target->GetComponent<Engine::UIWidget>();
        // A target without a widget still adds an empty entry, keeping both lists at the same
        // index. Null targets add to neither, so these indexes need not match those of targets.
        cachedWidgets.emplace_back(widget);
        cachedFrom.push_back(from >= 0.f ? from : (widget ? widget->alpha() : 0.f));
    }
    StartPlaying();
}

bool AlphaTweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    const bool done = elapsed >= duration;
    // Testing done first keeps a zero duration out of the division, and the end writes exactly
    // `to` whatever the curve returns at 1.
    const float factor = done ? 1.f : EvaluateCurve(curve, elapsed / duration);
    for (std::size_t i = 0; i < cachedWidgets.size(); ++i) {
        auto* widget = static_cast<Engine::UIWidget*>(cachedWidgets[i].Get());
        if (widget) widget->alpha(done ? to : LerpClamped(cachedFrom[i], to, factor));
    }
    return done;
}

void AnimationTweenerEx::Begin() {
    TweenerEx::Begin();
    animators.clear();
    for (GameObject* target : targets)
        if (auto* animator = target->GetComponent<Engine::Animator>()) animators.push_back(animator);
    // The state is looked up under its layer-qualified name; Step compares the same hash to see
    // whether an animator is still in it.
    nameHash = Engine::Animator::StringToHash("Base Layer." + stateName);
    StartPlaying();
}

bool AnimationTweenerEx::Step(bool firstStep) {
    if (firstStep)
        for (Engine::Animator* animator : animators) animator->Play(nameHash);
    if (duration >= 0.f) return Elapsed() >= duration;
    // With no animators this is true at once, so an empty list does not hold up the timeline.
    return std::none_of(animators.begin(), animators.end(), [this](const Engine::Animator* animator) {
        return animator->currentStateHash() == nameHash;
    });
}

void AvatarTweenerEx::Begin() {
    TweenerEx::Begin();
    avatars.clear();
    for (GameObject* target : targets)
        if (AvatarView* avatar = AvatarViewOf(*target)) avatars.push_back(avatar);
    StartPlaying();
}

bool AvatarTweenerEx::Step(bool firstStep) {
    if (firstStep)
        for (AvatarView* avatar : avatars) avatar->ChangeAction(action, angle, isLoop);
    // Zero falls through to the action check here, whereas AnimationTweenerEx treats zero as a
    // timed wait that is already over.
    if (duration > 0.f) return Elapsed() >= duration;
    return std::none_of(avatars.begin(), avatars.end(),
                        [this](const AvatarView* avatar) { return avatar->CurrentAction() == action; });
}

void ComponentTweenerEx::Begin() {
    TweenerEx::Begin();
    proxies.clear();
    for (GameObject* target : targets)
        proxies.push_back(target ? target->GetComponent<ProxyTweenEx>() : nullptr);
    allCompleteLastStep_ = false;
    StartPlaying();
}

bool ComponentTweenerEx::Step(bool) {
    if (allCompleteLastStep_) return true;
    // Missing proxies count as complete, and so does an empty list. The result is only stored, so
    // the step after this one ends the tween, even if a proxy has become incomplete again by then.
    allCompleteLastStep_ = std::all_of(proxies.begin(), proxies.end(), [](const ProxyTweenEx* proxy) {
        return !proxy || proxy->IsComplete();
    });
    return false;
}

void ComponentTweenerEx::Cancel() {
    TweenerEx::Cancel();
    // Proxies that have already completed are left alone, so their cancelAction is not run.
    for (ProxyTweenEx* proxy : proxies)
        if (proxy && !proxy->IsComplete()) proxy->Cancel();
}

void GeneralTweenEx::Begin() {
    TweenerEx::Begin();
    StartPlaying();
}

bool GeneralTweenEx::Step(bool) { return Elapsed() >= duration; }

// Rounds down rather than towards zero: 2.25 gives 0.25, 3 gives 0 and -0.25 gives 0.75.
float LevelFraction(float value) { return value - std::floor(value); }

void PETweenerEx::Begin() {
    TweenerEx::Begin();
    for (GameObject* target : targets) {
        if (!target) continue;
        Vector3 scale = target->LocalScale();
        scale.x = LevelFraction(fromValue);
        target->SetLocalScale(scale);
    }
    StartPlaying();
}

// With limit 3, going from 1.5 to 2.25 shows 0.5, rises to just under 1, wraps to 0 at 2 and ends
// at 0.25. Only x changes; y and z keep the target's own scale.
void PETweenerEx::ShowValue(float value) {
    const float shown = ShownLevel(value, limit);
    for (GameObject* target : targets) {
        if (!target) continue;
        Vector3 scale = target->LocalScale();
        scale.x = shown;
        target->SetLocalScale(scale);
    }
}

bool PETweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    // The finishing step writes nothing; CompleteTween shows toValue, which also covers a zero
    // duration.
    if (duration <= 0.f || elapsed >= duration) return true;
    ShowValue(LerpClamped(fromValue, toValue, elapsed / duration));
    return false;
}

// The base runs first, so OnComplete is called before the final value is written.
void PETweenerEx::CompleteTween() {
    TweenerEx::CompleteTween();
    ShowValue(toValue);
}

void PATweenerEx::Begin() {
    TweenerEx::Begin();
    for (GameObject* target : targets) {
        auto* effect = target->GetComponent<Effects::ParticleAndAnimation>();
        if (!effect) continue;
        if (isLoop)
            effect->PlayLoop();
        else
            effect->PlayOnce();
    }
    StartPlaying();
}

bool PATweenerEx::Step(bool) { return duration >= 0.f && Elapsed() >= duration; }

void ProgressTweenerEx::Begin() {
    TweenerEx::Begin();
    // The search happens once, so targets changed after the first Begin do not alter the set of
    // bars.
    if (!slidersFound_) {
        slidersFound_ = true;
        for (GameObject* target : targets)
            if (auto* slider = target->GetComponent<Engine::UIProgressBar>()) sliders.push_back(slider);
    }
    StartPlaying();
}

void ProgressTweenerEx::ShowValue(float value) {
    for (Engine::UIProgressBar* slider : sliders) slider->value(ShownLevel(value, limit));
}

bool ProgressTweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    if (duration <= 0.f || elapsed >= duration) return true;
    ShowValue(LerpClamped(fromValue, toValue, elapsed / duration));
    return false;
}

void ProgressTweenerEx::CompleteTween() {
    TweenerEx::CompleteTween();
    ShowValue(toValue);
}

// Fixes both end points per target before the first step. With the target at x 10 and `to` at x 5,
// IgnoreFrom ends at 5 and ToTranslate at 15. Null targets also get an entry, so the caches share
// the indexes of targets.
void PositionTweenerEx::Begin() {
    TweenerEx::Begin();
    cachedFrom.clear();
    cachedTo.clear();
    for (GameObject* target : targets) {
        const Vector3 current = target ? target->LocalPosition() : Vector3::Zero();
        switch (tweenType) {
            case PositionTweenType::General:
                cachedFrom.push_back(from);
                cachedTo.push_back(to);
                break;
            case PositionTweenType::IgnoreFrom:
                cachedFrom.push_back(current);
                cachedTo.push_back(to);
                break;
            case PositionTweenType::ToTranslate:
                cachedFrom.push_back(current);
                cachedTo.push_back(current + to);
                break;
        }
    }
    StartPlaying();
}

bool PositionTweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    const bool done = elapsed >= duration;
    const float factor = done ? 1.f : EvaluateCurve(curve, Progress(elapsed, duration));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        // The clamped interpolation keeps an overshooting curve from carrying the target past its
        // end point.
        targets[i]->SetLocalPosition(done ? cachedTo[i] : LerpClamped(cachedFrom[i], cachedTo[i], factor));
    }
    return done;
}

void RotationTweenerEx::Begin() {
    TweenerEx::Begin();
    cachedFrom.clear();
    cachedTo.clear();
    const Rotation end = Rotation::FromEuler(to);
    for (GameObject* target : targets) {
        const Rotation current = Rotation::FromEuler(target ? target->LocalEulerAngles() : Vector3::Zero());
        switch (tweenType) {
            case RotationTweenType::General:
                cachedFrom.push_back(Rotation::FromEuler(from));
                cachedTo.push_back(end);
                break;
            case RotationTweenType::IgnoreFrom:
                cachedFrom.push_back(current);
                cachedTo.push_back(end);
                break;
            case RotationTweenType::ToRotate:
                cachedFrom.push_back(current);
                // `to` acts as a turn applied on top of the current rotation, so beginning again
                // turns the target further from wherever it then stands.
                cachedTo.push_back(end * current);
                break;
        }
    }
    StartPlaying();
}

bool RotationTweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    const bool done = elapsed >= duration;
    const float factor = done ? 1.f : EvaluateCurve(curve, Progress(elapsed, duration));
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        // Blends whole rotations instead of separate Euler angles, and converts back to angles
        // only for writing.
        const Rotation shown = done ? cachedTo[i] : Nlerp(cachedFrom[i], cachedTo[i], factor);
        targets[i]->SetLocalEulerAngles(shown.ToEuler());
    }
    return done;
}

void ScaleTweenerEx::Begin() {
    TweenerEx::Begin();
    particles.clear();
    for (GameObject* target : targets)
        for (auto* particle : target->GetComponentsInChildren<Effects::ScalableParticle>(true))
            particles.emplace_back(particle);
    StartPlaying();
}

// Particles get the same factor through their own scale field, besides the transform of the target
// above them. They are held by reference and checked at each call, so one that has gone is
// skipped.
void ScaleTweenerEx::ScaleTo(float scale) {
    for (GameObject* target : targets)
        if (target) target->SetLocalScale({scale, scale, scale});
    for (const auto& particle : particles)
        if (Effects::ScalableParticle* live = particle.Get()) live->scale = scale;
}

bool ScaleTweenerEx::Step(bool) {
    const float elapsed = Elapsed();
    if (elapsed >= duration) {
        ScaleTo(to);
        return true;
    }
    // Left unclamped so the curve can overshoot: from 1 to 2 with a curve value of 1.1 gives 2.1.
    // The finishing step then sets exactly `to`.
    ScaleTo(from + EvaluateCurve(curve, elapsed / duration) * (to - from));
    return false;
}

} // namespace Vek::Module::TweenEx
