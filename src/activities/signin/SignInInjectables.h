#pragma once
// The sign-in library's service in the type registry and start-up catalog, and the
// components its window template names.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterSignInInjectables(Engine::TypeRegistry& registry);
void RegisterSignInTemplateComponents();

} // namespace Vek::Module::Activity
