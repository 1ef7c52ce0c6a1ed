#pragma once
// The firework model under its class name, for the start-up list.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Firework {

void RegisterFireworkInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Firework
