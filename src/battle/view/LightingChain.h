#pragma once
// A development harness for lightning: from target to target in order, the next target
// shakes, a copy of the line template runs from the one to the other, the optional hit
// template lands on the struck target, and the chain waits `delay` seconds before the
// next link. Elsewhere an on-screen debug button starts it; a headless client draws no
// immediate-mode interface, so here CreateLightening is the only way in.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class LightingChain : public Engine::CloneableComponent<LightingChain> {
public:
    std::string_view TypeName() const override { return "LightingChain"; }

    Engine::GameObject* lighteningPrefab = nullptr; // carries a two-point line renderer
    Engine::GameObject* lighteningDamagePrefab = nullptr;
    std::vector<Engine::GameObject*> targets;
    float delay = 0.1f;
    float duration = 2.0f; // seconds each struck target shakes

    void CreateLightening();
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Routine Chain();
};

} // namespace Vek::Module::Battle
