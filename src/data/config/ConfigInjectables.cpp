/*
 * Hands the type registry a getter that reads ConfigManager::instance when called, so the entry
 * holds no pointer itself.
 */
#include "data/config/ConfigInjectables.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/TypeRegistry.h"

namespace Vek::Core {

void RegisterConfigInjectables(Engine::TypeRegistry& registry) {
    registry.AddExisting<ConfigManager>(
        "Vek.Core.ConfigManager", [] { return ConfigManager::instance.get(); },
        Engine::InjectableInfo{.single = true});
}

} // namespace Vek::Core
