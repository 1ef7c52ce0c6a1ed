#pragma once
// The barracks technology classes as the context knows them by name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::BarrackTech {
void RegisterBarrackTechInjectables(Engine::TypeRegistry& registry);
}
