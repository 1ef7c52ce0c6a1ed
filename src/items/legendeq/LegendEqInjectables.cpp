/*
 * Registers the config manager and the service of the legend equipment as models, both marked
 * single and autogen; the registered names are plain strings, so renaming a class or namespace
 * does not change them.
 */
#include "items/legendeq/LegendEqInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::LegendEquip {

void RegisterLegendEqInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<LegendEqConfigManager>(registry, "Vek.Module.LegendEquip.LegendEqConfigManager",
                                          Core::InjectItemAttribute{.single = true, .autogen = true});
    Core::AddModel<LegendEqService>(registry, "Vek.Module.LegendEquip.LegendEqService",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::LegendEquip
