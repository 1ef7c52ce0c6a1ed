/*
 * Registers TrionesModel in the given type registry through Core::AddModel, under a fixed name and
 * with the single and autogen marks set.
 */
#include "pve/triones/TrionesInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/triones/TrionesModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Triones {

void RegisterTrionesInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<TrionesModel>(registry, "Vek.Module.Triones.TrionesModel",
                                 Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Triones
