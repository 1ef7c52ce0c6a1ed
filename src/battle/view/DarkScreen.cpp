/*
 * Fades a dark sprite in and out with a small state machine. Enter arms the timers and shows the
 * sprite; Update then feeds frame time to Step, which goes from FADEIN through HOLD to FADEOUT and
 * back to IDLE.
 */
#include "battle/view/DarkScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace {
// The part of a phase still to run; a phase of no length is over at once.
float Left(float cd, float max) { return max > 0.0f ? std::clamp(cd / max, 0.0f, 1.0f) : 0.0f; }
} // namespace

void DarkScreen::Awake() {
    if (renderer == nullptr) renderer = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    if (renderer != nullptr) renderer->enabledRendering = false;
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    GetGameObject()->SetLocalScale({screen.x, screen.y, 0.0f});
}

void DarkScreen::Update() { Step(Engine::Time::DeltaTime()); }

void DarkScreen::Enter(float t) {
    if (t <= 0.0f) return;
    // A shorter request never cuts a longer one: with 2 s left, Enter(1) keeps 2. The fade-in does
    // start over from transparent.
    coolDown = std::max(coolDown, t);
    fadeInCd = fadeInCdMax;
    fadeOutCd = fadeOutCdMax;
    if (renderer != nullptr) {
        renderer->enabledRendering = true;
        renderer->color.a = 0.0f; // the dark sprite keeps its own colour
    }
    state = State::FADEIN;
}

void DarkScreen::Step(float dt) {
    switch (state) {
        case State::FADEIN:
            // The timer is tested before it is reduced, so the frame that leaves this state still
            // writes the full alpha. With 0.05 of 0.2 left, the alpha is 0.6 * 0.75 = 0.45.
            if (fadeInCd <= 0.0f) state = State::HOLD;
            if (renderer != nullptr) renderer->color.a = alpha * (1.0f - Left(fadeInCd, fadeInCdMax));
            fadeInCd -= dt;
            break;
        case State::HOLD:
            if (coolDown <= 0.0f) state = State::FADEOUT;
            coolDown -= dt;
            break;
        case State::FADEOUT:
            if (fadeOutCd <= 0.0f) {
                if (renderer != nullptr) renderer->enabledRendering = false;
                state = State::IDLE;
            }
            // Left clamps a spent timer to 0, so the last write leaves the sprite fully
            // transparent.
            if (renderer != nullptr) renderer->color.a = alpha * Left(fadeOutCd, fadeOutCdMax);
            fadeOutCd -= dt;
            break;
        case State::IDLE:
            break;
    }
}

} // namespace Vek::Module::Battle
