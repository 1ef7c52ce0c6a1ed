/*
 * Registers the siege manager as a model under its full type name, with the injection flags single
 * and autogen both set.
 */
#include "pvp/siege/model/SiegeInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pvp/siege/model/SiegeManager.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::NationWar {

void RegisterSiegeInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<SiegeManager>(registry, "Vek.Module.NationWar.SiegeManager",
                                 Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::NationWar
