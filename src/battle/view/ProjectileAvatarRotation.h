#pragma once
// Turns a projectile's sprite-sheet figure so that it faces the way the projectile flies as
// seen on screen: the angle runs clockwise from screen-up, in (0, 360]. The figure takes
// this angle in place of its object's orientation, and this component runs its step before
// the figure's, so the clip a frame shows follows that frame's flight.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Engine {
class Camera;
}

namespace Vek::Module::Battle {

class AvatarSprite;

class ProjectileAvatarRotation : public Engine::CloneableComponent<ProjectileAvatarRotation> {
public:
    static constexpr float kDegrees = 57.295776f; // per radian
    std::string_view TypeName() const override { return "ProjectileAvatarRotation"; }
    // The figure to turn; the one on this object when not set.
    Engine::Ref<AvatarSprite> avatar;
    // The camera the flight is seen through; the main camera when not set.
    Engine::Camera* camera = nullptr;

    // The screen angle of a direction in the camera's frame (x right, y up).
    static float ScreenAngle(float x, float y);
    void Turn();

protected:
    void Awake() override;
    void Update() override { Turn(); }
};

} // namespace Vek::Module::Battle
