/*
 * Ties the platform types to the string names the registry files them under. Signals and commands
 * are added by type, while the manager is an existing object that the registry obtains through a
 * lambda.
 */
#include "platform/PlatformInjectables.h"

#include "engine/inject/TypeRegistry.h"
#include "platform/PlatformCommands.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSignals.h"
#include "platform/PlatformTopup.h"

namespace Vek::Core {

void RegisterPlatformInjectables(Engine::TypeRegistry& registry) {
    // The lambda reads the instance hook when it is called, not here, so registration may come
    // before the manager's construction and a later call gets whichever manager is then current.
    registry.AddExisting<PlatformManager>(
        "Vek.Core.PlatformManager", [] { return PlatformManager::instance.get(); },
        Engine::InjectableInfo{.single = true});
    registry.Add<PlatformLoginSignal>("Vek.Core.PlatformLoginSignal");
    registry.Add<PlatformLogoutSignal>("Vek.Core.PlatformLogoutSignal");
    registry.Add<PlatformKeyRequestSignal>("Vek.Core.PlatformKeyRequestSignal");
    registry.Add<PlatformLoginCommand>("Vek.Core.PlatformLoginCommand");
    registry.Add<PlatformLogoutCommand>("Vek.Core.PlatformLogoutCommand");
    registry.Add<PlatformStartSignal>("Vek.Core.PlatformStartSignal");
    registry.Add<PlatformStartCommand>("Vek.Core.PlatformStartCommand");
    registry.Add<PlatformTopupSignal>("Vek.Core.PlatformTopupSignal");
    registry.Add<PlatformTopupCommand>("Vek.Core.PlatformTopupCommand");
}

} // namespace Vek::Core
