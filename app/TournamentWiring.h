#pragma once
// Plugs the cross-server tournament into the client: the service under its start-up name,
// its ports (constants, windows and their back stack, the home-city structure, system
// messages, items), the pause and recover hooks it follows, the home city's open-time
// check, and the tournament windows.

namespace Vek::Core {
class ConfigManager;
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
class ImperialCityService;
} // namespace Vek::Module::ImperialCity

namespace Vek::App {

void RegisterTournamentInjectables(Engine::TypeRegistry& registry);
// The window classes; before the context is made.
void RegisterTournamentParts();

void PlugTournament(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                    Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
