#pragma once
// The shop library's entries in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Shop {

void RegisterShopInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Shop
