#pragma once
// Plugs the firework fortress into the client: items and the reward-list popup, the home
// city's structure, red point and reminders, the ration currency, the way home when the
// event closes, and the battles the event's server starts.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
class RemindService;
} // namespace Vek::Module::ImperialCity

namespace Vek::App {

// The map tables; before the context is made.
void RegisterFireworkParts();

void PlugFirework(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city,
                  Module::ImperialCity::RemindService* remind);

} // namespace Vek::App
