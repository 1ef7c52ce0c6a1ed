#pragma once
// The login library's entries in the type registry (and in the catalog of services
// that the data initialisation starts by name). The program calls it once at start.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

class ConfigManager;

void RegisterLoginInjectables(Engine::TypeRegistry& registry);
// The name table of role creation; a registrar for ConfigManager::AddRegistrar.
void RegisterLoginConfigs(ConfigManager& manager);

} // namespace Vek::Core
