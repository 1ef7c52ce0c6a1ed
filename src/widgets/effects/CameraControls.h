#pragma once
// Camera components: CameraProjectionChange switches its camera between orthographic and
// perspective over a set time while the plane of a focus point keeps its size on screen
// (a dolly zoom); CameraDragMove moves its camera with the pointer and lets it glide
// after release.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Vek::Engine {
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Effects {

class CameraProjectionChange : public Engine::Component {
public:
    bool Change = false; // set to start a switch on the next frame step
    float TimeToChange = 0.5f;
    Engine::GameObject* FocusPoint = nullptr; // none: the world origin

    // Distance at which a perspective camera of that field of view (degrees) sees a
    // plane of that half-height.
    static float GetFocusLength(float orthoSize, float fieldOfView);
    bool IsChanging() const { return _changing; }

protected:
    void Awake() override;
    void Update() override;

private:
    void BeginChange();
    void StepChange(float seconds);

    Engine::Camera* camera_ = nullptr;
    bool _changing = false;
    Engine::Vector3 _currentFocus{};
    Engine::Vector3 _farClipPoint{};
    float _fovStart = 0.f;
    float _currentFov = 0.f;
    float _targetFov = 0.f;
    float _fovSpeed = 0.f;
    float _targetOrthoSize = 0.f;
    float _originalFarClip = 0.f;
    float _originalFov = 0.f;
};

class CameraDragMove : public Engine::Component {
public:
    static constexpr float kGlide = 0.7f; // share of the last move kept each frame after release

    Engine::Vector3 dragOrigin{};
    Engine::Vector3 deltaPos{};

protected:
    void Update() override;
};

} // namespace Vek::Module::Effects
