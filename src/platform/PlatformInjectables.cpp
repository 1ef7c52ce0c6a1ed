#include "platform/PlatformInjectables.h"

#include "engine/inject/TypeRegistry.h"
#include "platform/PlatformCommands.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSignals.h"

namespace Vek::Core {

void RegisterPlatformInjectables(Engine::TypeRegistry& registry)
{
    registry.AddExisting<PlatformManager>("Vek.Core.PlatformManager", [] { return PlatformManager::instance; },
                                          Engine::InjectableInfo{.single = true});
    registry.Add<PlatformLoginSignal>("Vek.Core.PlatformLoginSignal");
    registry.Add<PlatformLogoutSignal>("Vek.Core.PlatformLogoutSignal");
    registry.Add<PlatformKeyRequestSignal>("Vek.Core.PlatformKeyRequestSignal");
    registry.Add<PlatformLoginCommand>("Vek.Core.PlatformLoginCommand");
    registry.Add<PlatformLogoutCommand>("Vek.Core.PlatformLogoutCommand");
}

} // namespace Vek::Core
