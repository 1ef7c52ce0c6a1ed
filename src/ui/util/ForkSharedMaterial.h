#pragma once
// Gives every renderer below it its own copies of its materials when it starts, so
// that changing one object's material parameters leaves the others as they are.

#include "engine/scene/Component.h"

namespace Vek::Utils {

class ForkSharedMaterial : public Engine::CloneableComponent<ForkSharedMaterial> {
public:
    std::string_view TypeName() const override { return "ForkSharedMaterial"; }

protected:
    void Start() override;
};

} // namespace Vek::Utils
