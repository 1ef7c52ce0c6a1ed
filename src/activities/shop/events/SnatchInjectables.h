#pragma once
// The snatch model under its class name, for the start-up list.

namespace Vek::Engine {
class TypeRegistry;
}

namespace Vek::Module::Snatch {

void RegisterSnatchInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Snatch
