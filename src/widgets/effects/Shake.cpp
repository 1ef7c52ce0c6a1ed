/*
 * Drives its shakes by different clocks: Shake jitters in Update until a timed routine calls Stop,
 * UIShake makes its moves inside one routine, and ShakeUIScreen steps a small state machine in
 * Update, which ShakeUI merely starts. The rest position is read only when no shake is under way,
 * since a later reading would take a jittered place for it.
 */
#include "widgets/effects/Shake.h"

#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "widgets/effects/EffectRandom.h"

#include <algorithm>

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
    // A DoShake that came before Start has already enabled the component; the check keeps that
    // shake alive.
    if (!shaking_) SetEnabled(false);
}

void Shake::DoShake(float duration) {
    // A hit during a shake keeps the rest position and the session number, so its timer counts for
    // the same shake: hits of 1 s and 0.2 s at the same moment end after 0.2 s.
    if (!shaking_) {
        restPosition_ = GetGameObject()->LocalPosition();
        ++session_;
    }
    shaking_ = true;
    SetEnabled(true);
    Tint(kHitRed);
    StartRoutine(StopAfter(duration, session_));
}

void Shake::Update() {
    if (!shaking_) return;
    GetGameObject()->SetLocalPosition(restPosition_ + Jitter(kHitJitter, kHitJitter, kHitJitter));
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
    // Cleared before SetEnabled(false), so that a Stop coming again through OnDisable returns at
    // the check above.
    shaking_ = false;
    GetGameObject()->SetLocalPosition(restPosition_);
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
    // One entry per object, zero for a null one, so that both lists share their indices.
    recorded_.clear();
    for (Engine::GameObject* object : trans)
        recorded_.push_back(object ? object->LocalPosition() : Vector3{});
    for (int move = 1; move <= kUIShakeMoves; ++move) {
        co_await Engine::WaitSeconds(kUIShakeStep);
        for (std::size_t i = 0; i < trans.size(); ++i)
            if (trans[i]) trans[i]->SetLocalPosition(recorded_[i] + Jitter(strength, strength, 0.f));
    }
    // Follows the fifth move without a wait, so the shake ends about 0.25 s after it began.
    Restore();
}

void UIShake::Restore() {
    for (std::size_t i = 0; i < trans.size() && i < recorded_.size(); ++i)
        if (trans[i]) trans[i]->SetLocalPosition(recorded_[i]);
}

void ShakeUIScreen::Shake(float duration, float delay) {
    if (state == State::IDLE) {
        state = State::DELAY;
        cdDelay = delay;
        if (Engine::GameObject* target = camera.Get()) initPosition = target->LocalPosition();
    }
    cd = std::max(cd, duration);
    cdDelay = std::max(cdDelay, delay);
}

void ShakeUIScreen::Update() {
    switch (state) {
        case State::IDLE:
            return;
        case State::DELAY:
            // Even a delay of 0 spends one Update in this state before the jitter begins.
            cdDelay -= _deltaTime;
            if (cdDelay <= 0.f) {
                cdDelay = 0.f;
                state = State::SHAKING;
            }
            return;
        case State::SHAKING:
            // With 0.5 s left and steps of 0.01667 s, 29 Updates jitter and the 30th restores.
            cd -= _deltaTime;
            if (cd <= 0.f) {
                cd = 0.f;
                state = State::IDLE;
                Restore();
            } else if (Engine::GameObject* target = camera.Get()) {
                target->SetLocalPosition(initPosition + Jitter(kJitter, kJitter, kJitter));
            }
            return;
    }
}

// A shaker switched off mid-shake leaves its camera at rest.
void ShakeUIScreen::OnDisable() {
    if (state == State::IDLE) return;
    state = State::IDLE;
    cd = cdDelay = 0.f;
    Restore();
}

void ShakeUIScreen::Restore() {
    if (Engine::GameObject* target = camera.Get()) target->SetLocalPosition(initPosition);
}

// OnEnable relies on the shaker found here; without a ShakeUIScreen on the object nothing shakes.
void ShakeUI::Awake() {
    shakeUI = GetComponent<ShakeUIScreen>();
    if (shakeUI && !shakeUI->camera) shakeUI->camera = GetGameObject();
}

// The shaker records the camera's place itself when it starts from idle.
void ShakeUI::OnEnable() {
    if (shakeUI) shakeUI->Shake(kShakeSeconds, 0.f);
}

} // namespace Vek::Module::Effects
