#pragma once
// The daily board's and the quiz's services in the type registry and start-up catalog,
// and the components the daily window's template names.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterDailyInjectables(Engine::TypeRegistry& registry);
void RegisterDailyTemplateComponents();

} // namespace Vek::Module::Activity
