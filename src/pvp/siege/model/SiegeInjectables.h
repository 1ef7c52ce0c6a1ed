#pragma once
// The siege service in the type registry, under the name the start-up lists know.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::NationWar {

void RegisterSiegeInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::NationWar
