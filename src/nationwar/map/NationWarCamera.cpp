/*
 * Logs the first city-layer object under the pointer on a press and changes nothing in the war
 * itself.
 */
#include "nationwar/map/NationWarCamera.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PointerInput.h"
#include "nationwar/map/NationWarWorld.h"

namespace Vek::Module::NationWar {

// A camera or world set beforehand is kept; just the empty ones are filled in.
void NationWarCamera::Start() {
    if (!camera) camera = Engine::Camera::main();
    if (!world) world = NationWarUtility::world;
}

void NationWarCamera::Probe() {
    if (!Engine::PointerInput::pressedThisFrame()) return;
    Core::Debugger::Log("Press left click!");
    const int layer = Engine::LayerMask::NameToLayer(kCityLayer);
    // Without a camera or a city layer there is nothing the ray could meet.
    if (!camera || layer < 0) return;
    // The mask takes one bit per layer, so layer 8 becomes 256 and the ray meets that layer alone.
    // Its length is unlimited.
    const auto hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::PointerInput::position()),
                                                  std::numeric_limits<float>::infinity(), 1 << layer);
    if (!hits.empty())
        Core::Debugger::Log("^^^^we hit :" + hits.front().object->Name() + "and it is start city");
}

} // namespace Vek::Module::NationWar
