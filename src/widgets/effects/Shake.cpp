#include "widgets/effects/Shake.h"

#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/EffectRandom.h"

namespace Vek::Module::Effects {

using Engine::Vector3;

namespace {
constexpr float kHitJitter = 0.05f;
constexpr float kHitRed = 0.6f;
constexpr double kUIShakeStep = 0.05;
constexpr int kUIShakeMoves = 5;

Vector3 Jitter(float x, float y, float z) {
    return {RandomRange(-x, x), RandomRange(-y, y), RandomRange(-z, z)};
}
} // namespace

void Shake::Start() {
    if (!shaking_) SetEnabled(false);
}

void Shake::DoShake(float duration) {
    if (!shaking_) {
        restPosition_ = GetGameObject()->Position();
        ++session_;
    }
    shaking_ = true;
    SetEnabled(true);
    Tint(kHitRed);
    StartRoutine(StopAfter(duration, session_));
}

void Shake::Update() {
    if (!shaking_) return;
    GetGameObject()->SetPosition(restPosition_ + Jitter(kHitJitter, kHitJitter, kHitJitter));
    Tint(RandomRange(kHitRed, 1.f));
}

// Each hit has its own timer; the first to run out ends the shake. Timers left over from
// an ended shake do not cut a later one short.
Engine::Routine Shake::StopAfter(float duration, int session) {
    co_await Engine::WaitSeconds(duration);
    if (session == session_) Stop();
}

void Shake::OnDisable() { Stop(); }

void Shake::Stop() {
    if (!shaking_) return;
    shaking_ = false;
    GetGameObject()->SetPosition(restPosition_);
    if (auto* widget = GetComponent<Engine::UIWidget>()) widget->color = Engine::Color::White();
    SetEnabled(false);
}

void Shake::Tint(float red) {
    if (auto* widget = GetComponent<Engine::UIWidget>()) widget->color = {red, 0.f, 0.f, 1.f};
}

void UIShake::Shake(float strength) {
    if (strength == 0.f) strength = power;
    // A shake under way is ended on its recorded places first, so that the new one does
    // not record (and end on) jittered positions.
    if (running_.IsRunning()) {
        StopRoutine(running_);
        Restore();
    }
    running_ = StartRoutine(shakeExe(strength));
}

Engine::Routine UIShake::shakeExe(float strength) {
    recorded_.clear();
    for (Engine::GameObject* object : trans)
        recorded_.push_back(object ? object->LocalPosition() : Vector3{});
    for (int move = 1; move <= kUIShakeMoves; ++move) {
        co_await Engine::WaitSeconds(kUIShakeStep);
        for (std::size_t i = 0; i < trans.size(); ++i)
            if (trans[i]) trans[i]->SetLocalPosition(recorded_[i] + Jitter(strength, strength, 0.f));
    }
    Restore();
}

void UIShake::Restore() {
    for (std::size_t i = 0; i < trans.size() && i < recorded_.size(); ++i)
        if (trans[i]) trans[i]->SetLocalPosition(recorded_[i]);
}

void ShakeUIScreen::Shake(float duration, float delay) {
    if (state_ == State::IDLE) startPosition_ = GetGameObject()->LocalPosition();
    state_ = State::SHAKING;
    StopRoutine(running_);
    running_ = StartRoutine(Run(duration, delay));
    if (!running_.Valid()) state_ = State::IDLE; // an inactive object does not shake
}

Engine::Routine ShakeUIScreen::Run(float duration, float delay) {
    if (delay > 0.f) co_await Engine::WaitSeconds(delay);
    const double end = Engine::Time::GameTime() + duration;
    while (Engine::Time::GameTime() < end) {
        GetGameObject()->SetLocalPosition(startPosition_ + Jitter(shakeAmount, shakeAmount, 0.f));
        co_await Engine::NextFrame{};
    }
    Finish();
}

void ShakeUIScreen::OnDisable() { Finish(); }

void ShakeUIScreen::Finish() {
    if (state_ == State::IDLE) return;
    state_ = State::IDLE;
    GetGameObject()->SetLocalPosition(startPosition_);
}

void ShakeUI::Awake() { shakeUI = GetComponent<ShakeUIScreen>(); }

// The shaker records the camera's place itself when it starts from idle.
void ShakeUI::OnEnable() {
    if (shakeUI) shakeUI->Shake(kShakeSeconds, 0.f);
}

} // namespace Vek::Module::Effects
