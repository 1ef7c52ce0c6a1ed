#pragma once
// The quest library's services in the type registry and start-up catalog, its tables
// and the components its window templates name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Activity {

void RegisterQuestInjectables(Engine::TypeRegistry& registry);
void RegisterQuestTemplateComponents();

} // namespace Vek::Module::Activity
