#pragma once
// The triones windows' classes for the window templates.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Triones {

void RegisterTrionesTemplateComponents();
// The windows and their mediators under the names the binding description pairs them by.
void RegisterTrionesMediation(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Triones
