/*
 * Steers the battle camera back to a rest distance from a focus object. Begin records the rest
 * position and distance, and LateUpdate then runs Move in four battle states. Move shifts the
 * focus first and measures afterwards, so a correction answers to this frame's focus. Begin has to
 * come before the first Move, or the error is taken against the default distance.
 */
#include "battle/view/CameraControl.h"

#include "battle/core/scene/BattleWorld.h"
#include "battle/view/ShakeScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"

#include <cmath>

namespace Vek::Module::Battle {

namespace {
float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = Length(v);
    // A zero vector comes back unchanged, which avoids dividing by zero.
    return length > 0.0f ? v * (1.0f / length) : v;
}
} // namespace

Engine::GameObject* CameraControl::CameraObject() const {
    return ucamera != nullptr ? ucamera->GetGameObject() : GetGameObject();
}

void CameraControl::Begin() {
    if (battleSchedular == nullptr) battleSchedular = GetGameObject()->GetComponentInParent<BattleWorld>();
    savedPosition = CameraObject()->Position();
    if (cube != nullptr) OriginDistance = Distance = Length(CameraObject()->Position() - cube->Position());
    direction = Normalized(direction);
}

void CameraControl::SetMoveDirection(Engine::Vector3 value) {
    // A vector that is not of unit length scales the camera's step, because normalising happens in
    // Begin and not here.
    if (value.x != direction.x || value.y != direction.y || value.z != direction.z) direction = value;
}

void CameraControl::LateUpdate() {
    if (battleSchedular == nullptr) return;
    switch (battleSchedular->state()) {
        case BattleState::BATTLE:
        case BattleState::NEXT:
        case BattleState::NEXT_LEAVE:
        case BattleState::INIT:
            MoveWithType2();
            break;
        default:
            break;
    }
}

void CameraControl::MoveWithType2() { Move(false, true); }
void CameraControl::MoveWithType1() { Move(true, false); }

void CameraControl::Move(bool pinFocus, bool clampEdge) {
    if (battleSchedular == nullptr || cube == nullptr) return;
    // Reset on each call, so StepEnter lasts only as long as NEXT_LEAVE does.
    Step = Step1;
    if (battleSchedular->battleCenter != nullptr) {
        const Engine::Vector3 centre = battleSchedular->battleCenter->Position();
        const Engine::Vector3 focus = cube->Position();
        if (!pinFocus || (focus.x > min_x && focus.x < max_x))
            cube->SetPosition(centre);
        else
            cube->SetPosition({focus.x >= max_x ? max_x : min_x, focus.y, focus.z});
    }
    Engine::GameObject* camera = CameraObject();
    const BattleState state = battleSchedular->state();
    // Set-up puts the camera back before measuring, so corrections do not add up from frame to
    // frame.
    if (state == BattleState::INIT) camera->SetPosition(savedPosition);
    if (state == BattleState::NEXT_LEAVE) Step = StepEnter;
    // Tested this late so that a held camera still has its focus moved and its set-up position
    // restored.
    if (isStopMove) return;
    Distance = Length(camera->Position() - cube->Position());
    const float error = std::fabs(Distance - OriginDistance);
    if (error <= Threshold) return;
    // With OriginDistance 50, Distance 53, Step 1 and Threshold 1, the error is 3 and the camera
    // moves 3 along a unit direction; at 50.5 it would stay put.
    const Engine::Vector3 along = direction * (Step * error);
    const Engine::Vector3 c =
        Distance < OriginDistance ? camera->Position() - along : camera->Position() + along;
    // A direction that does not lead towards the focus (a wide screen's pan on a rig that
    // looks down on the field from behind) would lengthen the error it corrects, and the
    // next frame's larger step would lengthen it further: the camera holds instead.
    if (std::fabs(Length(c - cube->Position()) - OriginDistance) > error) return;
    const bool shakeIdle = shakeScreen != nullptr && shakeScreen->state == ShakeScreen::State::IDLE;
    if (clampEdge && (c.y < bottomEdge || c.x < leftEdge) && shakeIdle)
        camera->SetPosition({leftEdge, bottomEdge, c.z});
    else
        camera->SetPosition(c);
}

} // namespace Vek::Module::Battle
