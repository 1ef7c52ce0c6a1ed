#pragma once
// Tweeners animate one property of their object from `from` to `to` over `duration`
// seconds of game time (or real time with ignoreTimeScale), after `delay`. A group
// number lets play-tween controllers start a chosen set together.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIDefs.h"

#include <functional>
#include <vector>

namespace Vek::Engine {

// CircOut: sqrt(1 - (t - 1)^2), fast at first and settling softly (a wheel coming to rest).
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, QuartInOut, BounceIn, BounceOut, CircOut, QuartIn };
float Evaluate(Ease ease, float t);

class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Ease method = Ease::Linear;
    Style style = Style::Once;
    float delay = 0.f;
    float duration = 1.f;
    int tweenGroup = 0;
    bool ignoreTimeScale = false;
    std::vector<EventDelegate> onFinished;

    // The tweener whose finish list is running.
    static UITweener* current;

    float tweenFactor() const { return factor_; }
    Direction direction() const { return amountPerDelta() < 0.f ? Direction::Reverse : Direction::Forward; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    // Back to the start of the current direction; the delay applies again.
    void ResetToBeginning();
    // Applies the value at a factor (0..1) without advancing time.
    void Sample(float factor, bool isFinished);

protected:
    // The tweener of type T on the object (added when missing), restarted forward.
    template <class T>
    static T* Begin(GameObject* object, float seconds);

    UITweener() = default;
    UITweener(const UITweener& other);

    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float amountPerDelta() const;
    void Restart();
    float factor_ = 0.f;
    float sign_ = 1.f;
    double startTime_ = 0.0;
    double lastTime_ = 0.0;
    bool started_ = false;
};

class TweenPosition : public CloneableComponent<TweenPosition, UITweener> {
public:
    Vector3 from{}, to{};
    static TweenPosition* Begin(GameObject* object, float seconds, Vector3 pos);
    // Moves toward a local position at a steady speed in units per second, linearly;
    // the finish list reports the arrival. A speed of 0 or below moves nothing (null).
    static TweenPosition* BeginAtSpeed(GameObject* object, Vector3 pos, float unitsPerSecond);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public CloneableComponent<TweenScale, UITweener> {
public:
    Vector3 from = Vector3::One(), to = Vector3::One();
    static TweenScale* Begin(GameObject* object, float seconds, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenRotation : public CloneableComponent<TweenRotation, UITweener> {
public:
    Vector3 from{}, to{}; // Euler degrees
    static TweenRotation* Begin(GameObject* object, float seconds, Vector3 euler);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Alpha of the object's widget, else of its panel.
class TweenAlpha : public CloneableComponent<TweenAlpha, UITweener> {
public:
    float from = 1.f, to = 1.f;
    float value() const;
    void value(float alpha);
    static TweenAlpha* Begin(GameObject* object, float seconds, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public CloneableComponent<TweenColor, UITweener> {
public:
    Color from = Color::White(), to = Color::White();
    static TweenColor* Begin(GameObject* object, float seconds, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// A plain number run: calls `onValue` with each step's value.
class TweenFloat : public CloneableComponent<TweenFloat, UITweener> {
public:
    float from = 0.f, to = 1.f;
    std::function<void(float)> onValue;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

} // namespace Vek::Engine
