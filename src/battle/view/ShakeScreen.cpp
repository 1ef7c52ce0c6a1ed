/*
 * A three-state machine moves the camera: a request leaves IDLE for DELAY and saves the camera
 * position, Step counts the delay down, then jitters around that position until the time runs out
 * and puts the camera back.
 */
#include "battle/view/ShakeScreen.h"

#include "battle/view/ViewClock.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Vek::Module::Battle {

void ShakeScreen::Shake(float duration, float delay) {
    if (state == State::IDLE) {
        state = State::DELAY;
        // Assigned, not maximised: a delay raised during an earlier shake would otherwise still
        // count here.
        cdDelay = delay;
        if (camera != nullptr) initPosition = camera->Position();
    }
    cd = std::max(cd, duration);
    cdDelay = std::max(cdDelay, delay);
}

void ShakeScreen::Update() {
    if (BattleUtility::battleTime != nullptr) Step(BattleUtility::battleTime->deltaTime());
}

void ShakeScreen::Step(float d) {
    if (d == 0.0f || camera == nullptr) return;
    switch (state) {
        case State::DELAY:
            cdDelay -= d;
            if (cdDelay <= 0.0f) {
                cdDelay = 0.0f;
                state = State::SHAKING;
            }
            break;
        case State::SHAKING: {
            cd -= d;
            if (cd <= 0.0f) {
                cd = 0.0f;
                state = State::IDLE;
                camera->SetPosition(initPosition);
                break;
            }
            std::uniform_real_distribution<float> offset(-0.25f, 0.25f);
            const float x = offset(random_), y = offset(random_), z = offset(random_);
            // Offsets start from the saved position, not the current one, so they never add up to
            // a drift.
            camera->SetPosition(initPosition + Engine::Vector3{x, y, z});
            break;
        }
        case State::IDLE:
            break;
    }
}

} // namespace Vek::Module::Battle
