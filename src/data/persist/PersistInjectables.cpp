/*
 * Adds PersistService to the registry it is given, marked single, under the key used to name it.
 */
#include "data/persist/PersistInjectables.h"

#include "data/persist/PersistService.h"
#include "engine/inject/TypeRegistry.h"

namespace Vek::Core {

void RegisterPersistInjectables(Engine::TypeRegistry& registry) {
    registry.Add<PersistService>("Vek.Core.PersistService", Engine::InjectableInfo{.single = true});
}

} // namespace Vek::Core
