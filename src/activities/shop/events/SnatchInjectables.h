#pragma once
// The snatch model under its class name, for the start-up list, and the classes of the
// list window's template.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Snatch {

void RegisterSnatchInjectables(Engine::TypeRegistry& registry);
void RegisterSnatchTemplateComponents();

} // namespace Vek::Module::Snatch
