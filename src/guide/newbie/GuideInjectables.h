#pragma once
// The guide's services under the names the data-initialisation list gives them, and
// its window template components.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::NewbieGuide {

void RegisterGuideInjectables(Engine::TypeRegistry& registry);
void RegisterGuideTemplateComponents();

} // namespace Vek::Module::NewbieGuide
