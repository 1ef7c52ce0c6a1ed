#pragma once
// The forge's start-up service under its name in the data-initialisation list.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Forge {

void RegisterForgeInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Forge
