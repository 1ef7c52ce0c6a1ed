#pragma once
// The red-hero dungeon's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::TrialDup {

void RegisterTrialDupInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::TrialDup
