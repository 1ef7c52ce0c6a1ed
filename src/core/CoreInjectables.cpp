#include "core/CoreInjectables.h"

#include "core/GameFlow.h"
#include "core/InjectItemAttribute.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/StartupCommand.h"
#include "core/StartupSignal.h"
#include "engine/inject/TypeRegistry.h"

namespace Vek::Core {

void RegisterInjectables(Engine::TypeRegistry& registry) {
    registry.AddExisting<ModuleRoot>(
        "Vek.Core.ModuleRoot", [] { return ModuleRoot::instance.get(); },
        InjectItemAttribute{.single = true});
    registry.Add<ModuleContext>("Vek.Core.ModuleContext");
    registry.Add<StartupSignal>("Vek.Core.StartupSignal");
    registry.Add<StartupCommand>("Vek.Core.StartupCommand");
    registry.AddExisting<GameFlow>(
        "Vek.Core.GameFlow", [] { return GameFlow::instance.get(); }, InjectItemAttribute{.single = true});
}

} // namespace Vek::Core
