#pragma once
// The configuration manager's entry in the type registry, for binding descriptions
// that name it ("Vek.Core.ConfigManager").

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterConfigInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
