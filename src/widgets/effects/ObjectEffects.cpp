#include "widgets/effects/ObjectEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"

namespace Vek::Module::Effects {

void LineController::Awake() { lineRenderer = GetComponent<Engine::LineRenderer>(); }

void LineController::Start() { Engine::Object::Destroy(GetGameObject(), duration); }

void LineController::Update() {
    if (!start || !end || !lineRenderer) return;
    lineRenderer->SetPosition(0, start->Position());
    lineRenderer->SetPosition(1, end->Position());
}

void Isometric::Start() {
    thisTransform = GetGameObject();
    Apply();
}

void Isometric::Apply() {
    if (!thisTransform) return;
    Engine::Camera* camera = faceCamera ? Engine::Camera::main() : nullptr;
    if (camera) {
        Engine::Vector3 facing = camera->GetGameObject()->LocalEulerAngles();
        if (flip) facing.y += 180.f;
        thisTransform->SetLocalEulerAngles(facing);
        return;
    }
    if (isometric)
        thisTransform->SetLocalEulerAngles(flip ? flipRotation : defaultRotation);
    else
        thisTransform->SetLocalEulerAngles(flip ? flipRotationNonIso : defaultRotationNonIso);
}

} // namespace Vek::Module::Effects
