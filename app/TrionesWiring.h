#pragma once
// Plugs the triones mode into the client once the application context exists: the
// model's system-message, item, reward-popup, reminder and clock ports, and its weekly
// reset instant computed once the game has started.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class RemindService;
}

namespace Vek::App {

// The tables and the window classes; before the context is made.
void RegisterTrionesParts();

void PlugTriones(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                 Module::ImperialCity::RemindService* remind);

} // namespace Vek::App
