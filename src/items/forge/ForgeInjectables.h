#pragma once
// The forge's start-up service under its name in the data-initialisation list, and its windows.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Forge {

void RegisterForgeInjectables(Engine::TypeRegistry& registry);
// The forge windows by template name.
void RegisterForgeTemplateComponents();

} // namespace Vek::Module::Forge
