#pragma once
// The guild model in the type registry (and the catalog the data initialisation starts
// it from).

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Guild {

void RegisterGuildInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Guild
