#pragma once
// Keeps the battle camera at a fixed distance from a focus point that follows the
// battle centre the world moves between the two sides: once per frame, in the world's
// set-up, fight and wave-change states, the camera moves along `direction` by the
// distance error beyond a dead zone; while a map border is on screen, or when that move
// would not shorten the error, it holds. Below or left of the map's edge it stops at the
// edge, unless a screen shake runs.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class BattleWorld;
class ShakeScreen;

class CameraControl : public Engine::CloneableComponent<CameraControl> {
public:
    std::string_view TypeName() const override { return "CameraControl"; }

    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float Step1 = 1.0f;
    float StepEnter = 2.0f;
    float Step = 1.0f;
    float OriginDistance = 1.0f;
    float Threshold = 1.0f;
    float Distance = 1.0f;
    Engine::Camera* ucamera = nullptr;
    Engine::GameObject* cube = nullptr;
    BattleWorld* battleSchedular = nullptr;
    Engine::Vector3 savedPosition;
    float max_x = 15.0f;
    float min_x = -15.0f;
    bool isStopMove = false;
    float leftEdge = -49.0f;
    float bottomEdge = 39.0f;
    // The shake whose state decides the edge clamp (none: no clamp exemption).
    const ShakeScreen* shakeScreen = nullptr;

    // The start: the world above, the saved position and distance, `direction` normalised.
    void Begin();
    void MoveWithType2();
    void MoveWithType1();
    void SetMoveDirection(Engine::Vector3 value);
    void CanMoveCamera(bool stop) { isStopMove = stop; }
    // Following on or off: a disabled control takes no per-frame step.
    bool Enable() const { return Enabled(); }
    void Enable(bool on) { SetEnabled(on); }

protected:
    void Start() override { Begin(); }
    void LateUpdate() override;

private:
    void Move(bool pinFocus, bool clampEdge);
    Engine::GameObject* CameraObject() const;
};

} // namespace Vek::Module::Battle
