/*
 * Copies the main camera's pitch and yaw to the object on each late update.
 */
#include "battle/view/FaceCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"

namespace Vek::Module::Battle {

void FaceCamera::Turn() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    float parentYaw = 0.0f;
    for (const Engine::GameObject* up = GetGameObject()->Parent(); up != nullptr; up = up->Parent())
        parentYaw += up->LocalEulerAngles().y;
    const Engine::Vector3 view = camera->GetGameObject()->LocalEulerAngles();
    // Camera yaw 30 under ancestors adding up to 90 gives local -60, so the total is 30 again.
    GetGameObject()->SetLocalEulerAngles({view.x, view.y - parentYaw, 0.0f});
}

} // namespace Vek::Module::Battle
