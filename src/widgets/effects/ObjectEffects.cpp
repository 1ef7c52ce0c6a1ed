#include "widgets/effects/ObjectEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "widgets/effects/Rotation.h"

namespace Vek::Module::Effects {

void LineController::Awake() { lineRenderer = GetComponent<Engine::LineRenderer>(); }

void LineController::Start() { Engine::Object::Destroy(GetGameObject(), duration); }

void LineController::Update() {
    if (!start || !end || !lineRenderer) return;
    lineRenderer->SetPosition(0, start->Position());
    lineRenderer->SetPosition(1, end->Position());
}

namespace {
using Engine::GameObject;
using Engine::Vector3;
using TweenEx::Rotation;

bool Unturned(const GameObject* object) {
    for (; object; object = object->Parent())
        if (!(object->LocalEulerAngles() == Vector3{})) return false;
    return true;
}

Rotation WorldRotation(const GameObject* object) {
    Rotation world;
    for (; object; object = object->Parent()) world = Rotation::FromEuler(object->LocalEulerAngles()) * world;
    return world;
}

Rotation Inverse(const Rotation& r) { return {-r.x, -r.y, -r.z, r.w}; }

// Gives `object` the world rotation `degrees`; under unturned parents the angles are kept
// as they are, so a figure shows exactly the authored angles.
void TurnTo(GameObject& object, Vector3 degrees) {
    if (Unturned(object.Parent()))
        object.SetLocalEulerAngles(degrees);
    else
        object.SetLocalEulerAngles(
            (Inverse(WorldRotation(object.Parent())) * Rotation::FromEuler(degrees)).ToEuler());
}

// The camera's world rotation, turned a further half turn about its own vertical axis when
// `flip` is set. A half turn about the own y axis negates the x and z angles.
Vector3 Facing(const GameObject& camera, bool flip) {
    const Vector3 own =
        Unturned(camera.Parent()) ? camera.LocalEulerAngles() : WorldRotation(&camera).ToEuler();
    return flip ? Vector3{-own.x, own.y + 180.f, -own.z} : own;
}
} // namespace

void Isometric::Start() {
    thisTransform = GetGameObject();
    Apply();
}

void Isometric::Apply() {
    if (!thisTransform) return;
    if (Engine::Camera* camera = faceCamera ? Engine::Camera::main() : nullptr) {
        TurnTo(*thisTransform, Facing(*camera->GetGameObject(), flip));
        return;
    }
    if (isometric)
        TurnTo(*thisTransform, flip ? flipRotation : defaultRotation);
    else
        TurnTo(*thisTransform, flip ? flipRotationNonIso : defaultRotationNonIso);
}

} // namespace Vek::Module::Effects
