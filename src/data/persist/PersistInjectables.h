#pragma once
// The persistence service's entry in the type registry ("Vek.Core.PersistService").

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Core {

void RegisterPersistInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
