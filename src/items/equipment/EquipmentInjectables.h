#pragma once
// The equipment classes of the inventory by full name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {

void RegisterEquipmentInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Inventory
