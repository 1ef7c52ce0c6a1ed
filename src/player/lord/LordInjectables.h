#pragma once
// The lord's classes in the type registry (the lock service by its full name) and its
// window components for the templates.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::LordInfo {

void RegisterLordInjectables(Engine::TypeRegistry& registry);
void RegisterLordTemplateComponents();

} // namespace Vek::Module::LordInfo
