#pragma once
// The schedule library's entries in the type registry and the start-up catalog.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterScheduleInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Activity
