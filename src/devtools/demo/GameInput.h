#pragma once
// A demo scene's pointer control: while the primary pointer is held, the target unit is
// put where a ray from the main camera through the pointer first meets a collider.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Vek::Module::Battle {
class UnitAI;
}

namespace Vek::Module::DevTools {

// How far the demo scenes' pointer rays reach.
inline constexpr float kDemoRayLength = 1000.f;

class GameInput final : public Engine::CloneableComponent<GameInput> {
public:
    Engine::Ref<Battle::UnitAI> target;
    std::string_view TypeName() const override { return "GameInput"; }

protected:
    void Update() override;
};

} // namespace Vek::Module::DevTools
