#include "items/forge/ForgeInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/forge/AssembleModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Forge {

void RegisterForgeInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<AssembleModel>(registry, "Vek.Module.Forge.AssembleModel",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Forge
