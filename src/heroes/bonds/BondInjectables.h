#pragma once
// The bond manager as the context knows it by name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Hero {
void RegisterBondInjectables(Engine::TypeRegistry& registry);
}
