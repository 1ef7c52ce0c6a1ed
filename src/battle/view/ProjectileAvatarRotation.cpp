/*
 * Turns the object's forward direction into an angle as the camera sees it and gives that to the
 * figure as its facing.
 */
#include "battle/view/ProjectileAvatarRotation.h"

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"

#include <cmath>

namespace Vek::Module::Battle {

float ProjectileAvatarRotation::ScreenAngle(float x, float y) {
    // Measured from screen up towards the right: (1, 0) gives 90, (-1, 0) gives 270, and straight
    // up gives 360, not 0.
    const float theta = std::fabs(std::atan2(x, y) * kDegrees);
    return x > 0.0f ? theta : 360.0f - theta;
}

void ProjectileAvatarRotation::Awake() {
    if (!avatar) avatar = GetGameObject()->GetComponent<AvatarSprite>();
}

void ProjectileAvatarRotation::Turn() {
    if (!avatar) avatar = GetGameObject()->GetComponent<AvatarSprite>();
    AvatarSprite* figure = avatar.Get();
    const Engine::Camera* seen = camera != nullptr ? camera : Engine::Camera::main();
    if (figure == nullptr || seen == nullptr) return;
    const Engine::GameObject& self = *GetGameObject();
    const Engine::Vector3 forward = self.TransformPoint({0.0f, 0.0f, 1.0f}) - self.Position();
    const Engine::GameObject& eye = *seen->GetGameObject();
    // Adding the eye's position cancels the camera's translation, so v is a pure direction in
    // camera space.
    const Engine::Vector3 v = eye.InverseTransformPoint(eye.Position() + forward);
    figure->facing = ScreenAngle(v.x, v.y);
}

} // namespace Vek::Module::Battle
