#pragma once
// The worship library's entries in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Worship {

void RegisterWorshipInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Worship
