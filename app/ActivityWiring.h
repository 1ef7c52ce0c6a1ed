#pragma once
// Plugs the activity schedule, the quests, the sign-in and the advice into the client
// once the application context exists: the platform's push calls and the stored push
// switches, the window manager's tests and menus, the item-get window, delayed calls,
// the HUD's marks and the advice button, the home city's hidden structures. The
// quests' jumps into the campaign, the contest and the siege are plugged by those
// features' wiring.

namespace Vek::Core {
class ModuleContext;
class PlatformManager;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterActivityParts();

void PlugActivities(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PlatformManager* platform,
                    Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
