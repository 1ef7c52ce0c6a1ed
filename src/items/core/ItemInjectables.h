#pragma once
// The inventory's classes by full name: the services of the data initialisation,
// their signals and the commands the binding description pairs with them.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {

void RegisterItemInjectables(Engine::TypeRegistry& registry);
// The window classes the templates name (the item-get window).
void RegisterItemTemplateComponents();

} // namespace Vek::Module::Inventory
