#pragma once
// Tweeners that a timeline (TweenPlayerEx) starts, watches and cancels through this base
// alone. Each kind animates one property of its targets from Begin until its own routine
// completes it; time is the engine's scaled game clock, elapsed = now - startTime. Every
// kind is copied with the window template that carries it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector.h"
#include "widgets/effects/Rotation.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Animator;
class UIProgressBar;
} // namespace Vek::Engine

namespace Vek::Module::Effects {
class ScalableParticle;
}

namespace Vek::Module::TweenEx {

enum class TweenerStatus { Standby = 0, Running = 1, Finish1 = 2, Finish2 = 3 };

// An animation curve over 0..1; an empty curve is the identity.
using TweenCurve = std::function<float(float)>;
float EvaluateCurve(const TweenCurve& curve, float t);

// Game-clock seconds, the clock every tween and timeline reads.
float GameNow();

class TweenerEx : public Engine::Component {
public:
    int tweenId = 0;
    int afterId = 0;    // 0: no predecessor; else an id in its low six bits
    float delay = -1.f; // negative: start at the trigger; else 1 second after it
    std::vector<Engine::GameObject*> targets;
    bool activeOnBegin = false;
    bool inactiveOnEnd = false;
    float startTime = 0.f;
    TweenerStatus status = TweenerStatus::Standby;
    std::function<void()> OnComplete;

    virtual void Begin();
    virtual void Cancel();
    virtual void CompleteTween();

    // A copy animates the copies of the targets that lie in the copied tree.
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    float Elapsed() const { return GameNow() - startTime; }
    // One step of the kind's routine; true when the tween has completed.
    virtual bool Step(bool firstStep) = 0;
    // Runs the first step now and the others once a frame, then completes the tween.
    void StartPlaying();

private:
    Engine::Routine Play();
};

// The animated avatar view of a hero or soldier as avatar tweens drive it; the battle's
// avatar view is one, and so is any component that implements it.
class AvatarView {
public:
    virtual ~AvatarView() = default;
    // Plays `action` at the facing `angle` on the hero the view shows, and records it.
    virtual void ChangeAction(const std::string& action, int angle, bool loop) = 0;
    // The action last applied.
    virtual const std::string& CurrentAction() const = 0;
};

// An avatar view component that keeps the applied action itself.
class AvatarAnimation : public Engine::Component, public AvatarView {
public:
    std::string cacheAction; // the action last applied
    const std::string& CurrentAction() const override { return cacheAction; }
};

// Lets other code take part in a ComponentTweenerEx.
class ProxyTweenEx : public Engine::CloneableComponent<ProxyTweenEx> {
public:
    std::function<void()> beginAction;
    std::function<void()> cancelAction;
    bool complete = false;

    void Begin();
    void Complete() { complete = true; }
    void Cancel();
    bool IsComplete() const { return complete; }
};

class AlphaTweenerEx : public Engine::CloneableComponent<AlphaTweenerEx, TweenerEx> {
public:
    float from = -1.f; // negative: start from each widget's own alpha
    float to = 1.f;
    float duration = 1.f;
    TweenCurve curve;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<Engine::Ref<Engine::Component>> cachedWidgets;
    std::vector<float> cachedFrom;
};

// Plays an animator state on every target; with a duration of 0 or more it waits that
// long, with a negative one until no animator is in the state any more.
class AnimationTweenerEx : public Engine::CloneableComponent<AnimationTweenerEx, TweenerEx> {
public:
    std::string stateName;
    float duration = 1.f;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<Engine::Animator*> animators;
    int nameHash = 0;
};

// Changes every avatar view to an action; with a duration above 0 it waits that long,
// otherwise until no view shows the action any more.
class AvatarTweenerEx : public Engine::CloneableComponent<AvatarTweenerEx, TweenerEx> {
public:
    std::string action;
    int angle = 0;
    bool isLoop = false;
    float duration = 1.f;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<AvatarView*> avatars;
};

// Completes one frame after a step that found every proxy of its targets complete.
class ComponentTweenerEx : public Engine::CloneableComponent<ComponentTweenerEx, TweenerEx> {
public:
    void Begin() override;
    void Cancel() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<ProxyTweenEx*> proxies;
    bool allCompleteLastStep_ = false;
};

// A pure wait of `duration` seconds in a timeline.
class GeneralTweenEx : public Engine::CloneableComponent<GeneralTweenEx, TweenerEx> {
public:
    float duration = 1.f;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;
};

// The fraction of a level value: v minus the largest whole number not above it.
float LevelFraction(float value);

// Shows a level value (level plus fill) as the x scale of its targets: the fill wraps to
// empty at each whole level and stays full from `limit` on.
class PETweenerEx : public Engine::CloneableComponent<PETweenerEx, TweenerEx> {
public:
    float duration = 1.f;
    float fromValue = 0.f;
    float toValue = 1.f;
    float limit = 1.f;
    void Begin() override;
    void CompleteTween() override;

protected:
    bool Step(bool firstStep) override;

private:
    void ShowValue(float value);
};

// Restarts the particle-and-animation effect of every target; a negative duration runs
// until cancelled.
class PATweenerEx : public Engine::CloneableComponent<PATweenerEx, TweenerEx> {
public:
    bool isLoop = false;
    float duration = 1.f;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;
};

// A level value shown on the progress bars of the targets, as PETweenerEx shows it on
// their x scale. The bars are found on the first Begin and kept.
class ProgressTweenerEx : public Engine::CloneableComponent<ProgressTweenerEx, TweenerEx> {
public:
    float duration = 1.f;
    float fromValue = 0.f;
    float toValue = 1.f;
    float limit = 1.f;
    void Begin() override;
    void CompleteTween() override;

protected:
    bool Step(bool firstStep) override;

private:
    void ShowValue(float value);
    std::vector<Engine::UIProgressBar*> sliders;
    bool slidersFound_ = false;
};

enum class PositionTweenType { General = 0, IgnoreFrom = 1, ToTranslate = 2 };

class PositionTweenerEx : public Engine::CloneableComponent<PositionTweenerEx, TweenerEx> {
public:
    Engine::Vector3 from{};
    Engine::Vector3 to{};
    TweenCurve curve;
    float duration = 1.f;
    PositionTweenType tweenType = PositionTweenType::General;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<Engine::Vector3> cachedFrom;
    std::vector<Engine::Vector3> cachedTo;
};

enum class RotationTweenType { General = 0, IgnoreFrom = 1, ToRotate = 2 };

class RotationTweenerEx : public Engine::CloneableComponent<RotationTweenerEx, TweenerEx> {
public:
    Engine::Vector3 from{}; // Euler degrees
    Engine::Vector3 to{};
    TweenCurve curve;
    float duration = 1.f;
    RotationTweenType tweenType = RotationTweenType::General;
    void Begin() override;

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<Rotation> cachedFrom;
    std::vector<Rotation> cachedTo;
};

// Uniform local scale of the targets; the curve may overshoot.
class ScaleTweenerEx : public Engine::CloneableComponent<ScaleTweenerEx, TweenerEx> {
public:
    TweenCurve curve;
    float from = 1.f;
    float to = 1.f;
    float duration = 1.f;
    void Begin() override;
    void ScaleTo(float scale);

protected:
    bool Step(bool firstStep) override;

private:
    std::vector<Engine::Ref<Effects::ScalableParticle>> particles;
};

} // namespace Vek::Module::TweenEx
