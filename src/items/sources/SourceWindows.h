#pragma once
// The item sources' window components by template name, and the signal and command
// the binding description pairs.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Inventory {

void RegisterSourceTemplateComponents();
void RegisterItemSourceInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Inventory
