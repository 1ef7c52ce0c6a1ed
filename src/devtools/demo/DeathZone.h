#pragma once
// A demo scene's edge of the world: whatever collider leaves this object's trigger volume
// (its sphere collider) is destroyed with its object.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Engine {
class SphereCollider;
}

namespace Vek::Module::DevTools {

class DeathZone final : public Engine::CloneableComponent<DeathZone> {
public:
    std::string_view TypeName() const override { return "DeathZone"; }

protected:
    void Update() override;

private:
    void OnTriggerExit(Engine::SphereCollider& other);
    // The colliders inside the volume as of the last frame.
    std::vector<Engine::Ref<Engine::SphereCollider>> inside_;
};

} // namespace Vek::Module::DevTools
