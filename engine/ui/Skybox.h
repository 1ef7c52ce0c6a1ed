#pragma once
// A camera's sky: the material drawn behind everything the camera sees.

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"

#include <memory>

namespace Vek::Engine {

class Skybox : public CloneableComponent<Skybox> {
public:
    Skybox() = default;
    Skybox(const Skybox& other) : CloneableComponent(other), material(other.material) {}
    std::string_view TypeName() const override { return "Skybox"; }

    std::shared_ptr<Material> material;
};

} // namespace Vek::Engine
