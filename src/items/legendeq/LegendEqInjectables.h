#pragma once
// The legend equipment classes by full name.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::LegendEquip {

void RegisterLegendEqInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::LegendEquip
