/*
 * Registers HSDupModel under its full type name as a single, autogen injectable in the registry
 * that the caller passes in.
 */
#include "pve/herosoul/HSDupInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/herosoul/HSDupModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::HeroSoulDup {

void RegisterHSDupInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HSDupModel>(registry, "Vek.Module.HeroSoulDup.HSDupModel",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::HeroSoulDup
