/*
 * Fakes a change of projection by narrowing or widening the field of view while the camera slides
 * along its view axis. Update takes up a request, BeginChange fixes the focus, end angle and speed
 * once, and StepChange advances them until the angle reaches its end; the sign of the speed tells
 * the direction. The drag component shares nothing with this and works from the world point under
 * the pointer.
 */
#include "widgets/effects/CameraControls.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerInput.h"

#include <cmath>

namespace Vek::Module::Effects {

using Engine::Vector3;

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

// A half-height of 5 at 60 degrees gives 5 / tan(30°), about 8.66. An angle of 0 would divide by
// zero, so StepChange passes the starting angle once the running one has reached 0.
float CameraProjectionChange::GetFocusLength(float orthoSize, float fieldOfView) {
    return orthoSize / std::tan(fieldOfView * 0.5f * kRadiansPerDegree);
}

void CameraProjectionChange::Awake() {
    camera_ = GetComponent<Engine::Camera>();
    if (!camera_) return;
    _originalFarClip = camera_->farClipPlane;
    // Kept as the end angle for a camera whose first switch starts from orthographic; a switch
    // from perspective refreshes it.
    _originalFov = camera_->fieldOfView;
}

void CameraProjectionChange::Update() {
    if (camera_) {
        if (Change && !_changing) BeginChange();
        if (_changing) StepChange(Engine::Time::DeltaTime());
    }
    // A request made while a switch runs is dropped.
    Change = false;
}

void CameraProjectionChange::BeginChange() {
    Engine::GameObject* self = GetGameObject();
    _changing = true;
    _originalFarClip = camera_->farClipPlane;
    const Vector3 position = self->Position();
    const Vector3 forward = camera_->forward();
    // A fixed world point on the far plane; StepChange measures its depth again after each move,
    // so the far limit stays in place while the camera travels.
    _farClipPoint = position + forward * camera_->farClipPlane;
    const Vector3 focus = FocusPoint ? FocusPoint->Position() : Vector3::Zero();
    // The focus is put on the view axis at its own depth, so a focus point off to the side does
    // not pull the camera sideways.
    _currentFocus = position + forward * camera_->DepthOf(focus);
    const float distance = Length(_currentFocus - position);
    float target = 0.f;
    if (camera_->orthographic) {
        _fovStart = _currentFov = 0.f;
        target = _originalFov;
    } else {
        const float fov = camera_->fieldOfView;
        _originalFov = _fovStart = _currentFov = fov;
        _targetOrthoSize = distance * std::tan(fov * 0.5f * kRadiansPerDegree);
    }
    _targetFov = target;
    // Degrees per second, negative towards orthographic: from 60 to 0 in 0.5 seconds is -120.
    _fovSpeed = (target - _fovStart) / TimeToChange;
}

void CameraProjectionChange::StepChange(float seconds) {
    const float step = _fovSpeed * seconds;
    // With no time passed nothing may change; a zero step would otherwise fall into the narrowing
    // branches below.
    if (step == 0.f) return;
    _currentFov += step;
    float distance = 0.f;
    if (step > 0.f) {
        camera_->orthographic = false;
        if (_currentFov < _targetFov) {
            camera_->fieldOfView = _currentFov;
            distance = GetFocusLength(camera_->orthographicSize, _currentFov);
        } else {
            _currentFov = _targetFov;
            camera_->fieldOfView = _targetFov;
            camera_->farClipPlane = _originalFarClip;
            distance = GetFocusLength(camera_->orthographicSize, _targetFov);
            _changing = false;
        }
    } else if (_currentFov > 0.f) {
        camera_->fieldOfView = _currentFov;
        distance = GetFocusLength(_targetOrthoSize, _currentFov);
    } else {
        _currentFov = 0.f;
        camera_->orthographicSize = _targetOrthoSize;
        camera_->farClipPlane = _originalFarClip;
        camera_->orthographic = true;
        // Uses the angle the switch began with, which gives back the distance measured then.
        distance = GetFocusLength(camera_->orthographicSize, _fovStart);
        _changing = false;
    }
    GetGameObject()->SetPosition(_currentFocus - camera_->forward() * distance);
    camera_->farClipPlane = _changing ? camera_->DepthOf(_farClipPoint) : _originalFarClip;
}

void CameraDragMove::Update() {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    auto underPointer = [camera] {
        Engine::Vector2 screen = Engine::PointerInput::position();
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    };
    if (Engine::PointerInput::pressedThisFrame()) dragOrigin = underPointer();
    // The origin stays fixed during a drag, so the move brings the grabbed point back under the
    // pointer: grabbed at x 4 and now over 6, the camera moves by -2. After release that move
    // shrinks each frame to -1.4, then -0.98.
    if (Engine::PointerInput::held())
        deltaPos = dragOrigin - underPointer();
    else
        deltaPos = deltaPos * kGlide;
    Engine::GameObject* self = GetGameObject();
    self->SetPosition(self->Position() + deltaPos);
}

} // namespace Vek::Module::Effects
