/*
 * Replaces each material below this object with a separate copy at start.
 */
#include "ui/util/ForkSharedMaterial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"

namespace Vek::Utils {

void ForkSharedMaterial::Start() {
    // Slots are taken by reference so the copy lands in the renderer; empty slots stay empty.
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        for (auto& material : renderer->materials)
            if (material) material = std::make_shared<Engine::Material>(*material);
}

} // namespace Vek::Utils
