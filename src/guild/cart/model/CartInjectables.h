#pragma once
// The escort-cart service in the type registry, under the name the start-up lists know.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Cart {

void RegisterCartInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Cart
