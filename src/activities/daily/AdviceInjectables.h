#pragma once
// The advice library's service in the type registry and start-up catalog, and the
// components its window template names.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterAdviceInjectables(Engine::TypeRegistry& registry);
void RegisterAdviceTemplateComponents();

} // namespace Vek::Module::Activity
