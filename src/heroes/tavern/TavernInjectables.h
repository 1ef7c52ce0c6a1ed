#pragma once
// The tavern model as the context knows it by name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Hero {
void RegisterTavernInjectables(Engine::TypeRegistry& registry);
}
