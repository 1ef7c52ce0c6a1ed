/*
 * Keeps the state behind a unit's fades, its aura and its HP bar. The HP bar is split between two
 * components on one game object: AvatarHpBar::SetHp takes a new value and starts or prolongs the
 * cycle IDLE, FADEIN, HOLD, FADEOUT, its Step runs that cycle down, and VekHpBar turns the
 * resulting fraction and alpha into the look of two sprites. The timing also runs without a
 * VekHpBar, since each use of Bar() tests for null.
 */
#include "battle/core/units/Avatar.h"

#include "battle/core/world/BattleTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

// Headless, a fade takes effect at once; a shown fade is the presentation's to animate.
void Avatar::FadeOut(float time, bool disable) {
    fadeTime = time;
    alpha = 0.0f;
    if (disable) rendererOn = false;
}

void Avatar::FadeIn(float time) {
    fadeTime = time;
    rendererOn = true;
    alpha = 1.0f;
}

void AvatarMpAura::ShowAura() {
    shown = true;
    GetGameObject()->SetActive(true);
}

void AvatarMpAura::HideAura() {
    shown = false;
    GetGameObject()->SetActive(false);
}

void VekHpBar::SetAlpha(float alpha) {
    for (Engine::SpriteRenderer* part : {bar, barbg})
        if (part != nullptr) part->color.a = alpha;
}

void VekHpBar::Show() {
    for (Engine::SpriteRenderer* part : {bar, barbg})
        if (part != nullptr) part->enabledRendering = true;
    // A finished fade-out leaves the alpha at 0, so switching the sprites on would not be enough
    // to see them.
    SetAlpha(1.0f);
}

void VekHpBar::Hide() {
    for (Engine::SpriteRenderer* part : {bar, barbg})
        if (part != nullptr) part->enabledRendering = false;
}

void VekHpBar::Step() {
    // lastPercent starts as NaN, which equals nothing, so the first step with a bar writes the
    // scale whatever percent is.
    if (bar == nullptr || lastPercent == percent) return;
    // Clamping the field itself lets the next step find both values equal: 1.2 becomes 1.0 and is
    // not written again.
    percent = std::clamp(percent, 0.0f, 1.0f);
    lastPercent = percent;
    Engine::GameObject* fill = bar->GetGameObject();
    const Engine::Vector3 scale = fill->LocalScale();
    fill->SetLocalScale({percent, scale.y, scale.z});
}

namespace {
float Fraction(double value, double max) { return max == 0.0 ? 1.0f : static_cast<float>(value / max); }
// The part of a phase still to run; a phase of no length is over at once.
float Left(float cd, float max) { return max > 0.0f ? std::clamp(cd / max, 0.0f, 1.0f) : 0.0f; }
} // namespace

VekHpBar* AvatarHpBar::Bar() const { return GetGameObject()->GetComponent<VekHpBar>(); }

void AvatarHpBar::InitHp(double value, double max) {
    hp = value;
    hpMax = max;
    percent = Fraction(value, max);
    if (VekHpBar* drawn = Bar()) drawn->percent = percent;
}

void AvatarHpBar::SetHp(double value, double max) {
    hp = value;
    hpMax = max;
    const float fraction = Fraction(value, max);
    // hp and hpMax are already stored here, so going from 50 of 100 to 100 of 200 updates both but
    // does not bring up the bar.
    if (fraction == percent) return;
    percent = fraction;
    VekHpBar* drawn = Bar();
    if (drawn != nullptr) drawn->percent = fraction;
    shown = true;
    // From IDLE or FADEOUT the fade-in starts at its full time; in HOLD the wait starts again;
    // FADEIN needs nothing, as HOLD gets its full time on entry.
    switch (state) {
        case State::IDLE:
        case State::FADEOUT:
            state = State::FADEIN;
            fadeInCd = fadeInCdMax;
            if (drawn != nullptr) drawn->Show();
            break;
        case State::HOLD:
            holdCd = holdCdMax;
            break;
        case State::FADEIN:
            break;
    }
}

void AvatarHpBar::Show() {
    // Step does nothing in IDLE, so the bar stays on until Hide or the next changed fraction.
    state = State::IDLE;
    shown = true;
    if (VekHpBar* drawn = Bar()) drawn->Show();
}

void AvatarHpBar::Hide() {
    state = State::IDLE;
    shown = false;
    if (VekHpBar* drawn = Bar()) drawn->Hide();
}

void AvatarHpBar::Update() { Step(BattleTime::GetDefaultTime()); }

void AvatarHpBar::Step(float f) {
    if (paused) return;
    VekHpBar* drawn = Bar();
    switch (state) {
        case State::FADEIN:
            // The time is tested before it is reduced, so a phase ends on the step after it ran
            // out: with 0.2 s and steps of 0.1 s the alphas are 0, 0.5 and 1, the last one set as
            // HOLD begins.
            if (fadeInCd <= 0.0f) {
                holdCd = holdCdMax;
                state = State::HOLD;
            }
            if (drawn != nullptr) drawn->SetAlpha(1.0f - Left(fadeInCd, fadeInCdMax));
            fadeInCd -= f;
            break;
        case State::HOLD:
            if (holdCd <= 0.0f) {
                state = State::FADEOUT;
                fadeOutCd = fadeOutCdMax;
            }
            holdCd -= f;
            break;
        case State::FADEOUT:
            if (fadeOutCd <= 0.0f) {
                state = State::IDLE;
                shown = false;
                if (drawn != nullptr) drawn->Hide();
            }
            if (drawn != nullptr) drawn->SetAlpha(Left(fadeOutCd, fadeOutCdMax));
            fadeOutCd -= f;
            break;
        case State::IDLE:
            break;
    }
}

} // namespace Vek::Module::Battle
