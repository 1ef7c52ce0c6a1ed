/*
 * Registers the campaign service in the given type registry under its full dotted name, flagged as
 * a single instance with autogen set.
 */
#include "pve/campaign/DungeonInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/campaign/DungeonService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Dungeon {

void RegisterDungeonInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<DungeonService>(registry, "Vek.Module.Dungeon.DungeonService",
                                   Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Dungeon
