#pragma once
// Shake effects: Shake jitters a drawn object and tints it red for a while (a hit);
// UIShake jitters a set of interface objects a few times around their places; ShakeUI
// starts the screen shaker of its object (shaking that object) whenever it is enabled. Every jitter is
// an offset from the position recorded when the shake started, and that position is put
// back when it ends, so repeated shakes never walk an object away. Shake works in its
// parent's space, so a shaking part of a walking figure keeps up with the figure.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace Vek::Module::Effects {

class Shake : public Engine::Component {
public:
    void DoShake(float duration);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine StopAfter(float duration, int session);
    void Tint(float red);
    void Stop();

    bool shaking_ = false;
    int session_ = 0;
    Engine::Vector3 restPosition_{};
};

class UIShake : public Engine::Component {
public:
    std::vector<Engine::GameObject*> trans;
    float power = 5.f; // local units

    // A power of exactly 0 means `power`.
    void Shake(float strength);

private:
    Engine::Routine shakeExe(float strength);
    void Restore();

    std::vector<Engine::Vector3> recorded_;
    Engine::RoutineHandle running_;
};

// The screen shaker of an interface camera: after an optional delay it jitters the camera
// around the place it had when the shake started from idle, then puts it back. Time is
// counted in fixed frames of `_deltaTime`, not measured, so a shake lasts the same number
// of frames whatever the frame rate.
class ShakeUIScreen : public Engine::Component {
public:
    enum class State { IDLE = 0, DELAY = 1, SHAKING = 2 };

    static constexpr float kJitter = 0.05f;

    Engine::Ref<Engine::GameObject> camera;
    float cd = 0.f;      // seconds of shaking left
    float cdDelay = 0.f; // seconds of delay left
    State state = State::IDLE;
    Engine::Vector3 initPosition{};
    float _deltaTime = 0.01667f;

    // From idle the delay starts and the camera's place becomes the rest place; in any
    // state the longer of the asked and the remaining times holds.
    void Shake(float duration, float delay);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Restore();
};

class ShakeUI : public Engine::Component {
public:
    static constexpr float kShakeSeconds = 0.5f;
    ShakeUIScreen* shakeUI = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Vek::Module::Effects
