#pragma once
// Plugs the farm into the client once the application context exists: the model with
// the VIP limit, the reminders and the item maker, and the farm windows' shared
// collaborators (pack counts from the item model, the minion entry signal).

#include <memory>

namespace Vek::Core {
class ConfigManager;
class ModuleContext;
class PacketManager;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::ImperialCity {
class CityWiring;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterFarmParts();

// Holds the farm's wiring; destroy it before the managers it was given.
std::shared_ptr<void> PlugFarm(Core::ModuleContext& context, Module::UI::MenuManager* menus,
                               Core::ConfigManager* config, Core::PacketManager* packets,
                               Core::TimeManager* time, Module::ImperialCity::CityWiring& city);

} // namespace Vek::App
