#pragma once
// The player library's entries in the type registry (and in the catalog of services
// that the data initialisation starts by name). The program calls it once at start.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Account {

void RegisterPlayerInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Account
