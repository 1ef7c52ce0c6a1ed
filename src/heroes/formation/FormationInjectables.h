#pragma once
// The formation's classes as the context knows them by name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::UIFormation {
void RegisterFormationInjectables(Engine::TypeRegistry& registry);
}
