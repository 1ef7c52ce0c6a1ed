#pragma once
// The timed activities' services in the type registry and start-up catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterTimedActivityInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Activity
