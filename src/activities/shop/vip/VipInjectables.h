#pragma once
// The VIP library's entries in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Vip {

void RegisterVipInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Vip
