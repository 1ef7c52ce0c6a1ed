#pragma once
// Puts a tavern particle system at its own render queue (3490 unless the template says
// otherwise), below the resting cards (3550) and the moving ones (3600). The material is
// copied first, so other systems sharing it keep their order.

#include "engine/scene/Component.h"

namespace Vek::Module::Hero {

class HeroShopSetRenderQueue : public Engine::CloneableComponent<HeroShopSetRenderQueue> {
public:
    static constexpr int kTavernParticleQueue = 3490;

    std::string_view TypeName() const override { return "HeroShopSetRenderQueue"; }

    int queue = kTavernParticleQueue;

protected:
    void Start() override;
};

} // namespace Vek::Module::Hero
