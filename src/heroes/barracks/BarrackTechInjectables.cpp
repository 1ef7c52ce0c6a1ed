/*
 * Registers the barracks technology service and its two signals under their full names, so they
 * can be resolved by name.
 */
#include "heroes/barracks/BarrackTechInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/barracks/BarrackTechService.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::BarrackTech {

void RegisterBarrackTechInjectables(Engine::TypeRegistry& registry) {
    const std::string ns = "Vek.Module.BarrackTech.";
    // The service is registered as a model, single and autogen; the signals are plain registry
    // entries.
    Core::AddModel<BarrackTechService>(registry, ns + "BarrackTechService",
                                       Core::InjectItemAttribute{.single = true, .autogen = true});
    registry.Add<BarrackTechInitSignal>(ns + "BarrackTechInitSignal");
    registry.Add<BarrackTechVOChangeSignal>(ns + "BarrackTechVOChangeSignal");
}

} // namespace Vek::Module::BarrackTech
