#pragma once
// Home-city options of features that the scripts open: their buttons dispatch the
// feature's argument-less entry signal through the context instead of opening a menu.

#include <cstdint>

namespace Vek::Engine {
class InjectionBinder;
}

namespace Vek::Module::ImperialCity {

// Dispatches the entry signal of the option's menu; false for a menu without one.
bool DispatchOptionEntry(Engine::InjectionBinder& binder, std::int32_t menuId);

} // namespace Vek::Module::ImperialCity
