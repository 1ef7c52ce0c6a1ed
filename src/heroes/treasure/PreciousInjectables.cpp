/*
 * Adds the treasure service to the type registry under its full name, as a single instance with
 * the autogen flag set.
 */
#include "heroes/treasure/PreciousInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/treasure/PreciousService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module {

void RegisterPreciousInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<PreciousService>(registry, "Vek.Module.PreciousService",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module
