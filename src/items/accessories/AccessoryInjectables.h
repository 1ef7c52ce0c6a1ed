#pragma once
// Registers the accessory model and the accessory signals.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {

void RegisterAccessoryInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Inventory
