/*
 * On Start, gives the particle system's renderer its own material with the wanted queue; without a
 * system, renderer or material nothing changes.
 */
#include "heroes/tavernview/HeroShopSetRenderQueue.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"

#include <memory>

namespace Vek::Module::Hero {

void HeroShopSetRenderQueue::Start() {
    const auto* system = GetComponent<Engine::ParticleSystem>();
    Engine::Renderer* renderer = system ? system->renderer() : nullptr;
    const std::shared_ptr<Engine::Material> shared = renderer ? renderer->material() : nullptr;
    if (!shared) return;
    auto own = std::make_shared<Engine::Material>(*shared);
    // Set before the hand-over, because the move below leaves own empty.
    own->renderQueue = queue;
    renderer->material(std::move(own));
}

} // namespace Vek::Module::Hero
