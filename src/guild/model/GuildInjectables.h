#pragma once
// The guild model (and the catalog the data initialisation starts it from), and the
// founding signal and command that the binding description pairs, in the type registry.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Guild {

void RegisterGuildInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Guild
