#pragma once
// The trial's entry in the type registry and the data initialisation's catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Trial {

void RegisterTrialInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Trial
