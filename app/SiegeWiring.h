#pragma once
// Plugs the siege into the client once the application context exists: the service's
// ports (system messages, windows, VIP production, item names), the windows' ports, the
// daily board's siege card, the reconnect step and the per-second counter.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Engine {
class TypeRegistry;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
struct OptionFeatures;
}

namespace Vek::App {

// The service in the type registry, the siege table and the window classes; before the
// context is made.
void RegisterSiegeInjectables(Engine::TypeRegistry& registry);
void RegisterSiegeParts();

// The home city's siege option opens the window through the model's time-state check.
void PlugSiege(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
               Module::ImperialCity::OptionFeatures* cityOptions);

} // namespace Vek::App
