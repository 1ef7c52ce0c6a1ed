#pragma once
// Shake effects: Shake jitters a drawn object and tints it red for a while (a hit);
// UIShake jitters a set of interface objects a few times around their places; ShakeUI
// starts the screen shaker of its object whenever the object is enabled. Every jitter is
// an offset from the position recorded when the shake started, and that position is put
// back when it ends, so repeated shakes never walk an object away.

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

// The screen shaker of an interface camera: jitters its object for a while around the
// position it had when the shake started from idle.
class ShakeUIScreen : public Engine::Component {
public:
    enum class State { IDLE, SHAKING };

    float shakeAmount = 5.f; // local units

    State state() const { return state_; }
    // A shake asked for while one runs extends it around the same start position.
    void Shake(float duration, float delay);

protected:
    void OnDisable() override;

private:
    Engine::Routine Run(float duration, float delay);
    void Finish();

    State state_ = State::IDLE;
    Engine::Vector3 startPosition_{};
    Engine::RoutineHandle running_;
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
