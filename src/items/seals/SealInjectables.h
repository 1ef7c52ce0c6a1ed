#pragma once
// The seal classes of the inventory by full name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Seal {

void RegisterSealInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Seal
