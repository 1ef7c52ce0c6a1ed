#pragma once
// The equipment window's classes as its template names them, and the signet service
// under its start-up name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {

void RegisterEquipTemplateComponents();
void RegisterEquipWindowInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Inventory
