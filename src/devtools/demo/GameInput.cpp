/*
 * Puts the target unit on the first reported hit under the held pointer, once for each update;
 * without a camera, a target or a hit, the unit stays where it stands.
 */
#include "devtools/demo/GameInput.h"

#include "battle/core/units/UnitAI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerInput.h"

namespace Vek::Module::DevTools {

void GameInput::Update() {
    if (!Engine::PointerInput::held()) return;
    Engine::Camera* camera = Engine::Camera::main();
    Battle::UnitAI* unit = target.Get();
    if (!camera || !unit) return;
    const auto hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::PointerInput::position()),
                                                  kDemoRayLength);
    if (!hits.empty()) unit->GetGameObject()->SetPosition(hits.front().point);
}

} // namespace Vek::Module::DevTools
