/*
 * Enters the dragon hunt service in the type registry under its full dotted name, marked single
 * and autogen, by way of the model catalog.
 */
#include "pve/dragonhunt/DragonHuntInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::DragonHunt {

void RegisterDragonHuntInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<DragonHuntService>(registry, "Vek.Module.DragonHunt.DragonHuntService",
                                      Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::DragonHunt
