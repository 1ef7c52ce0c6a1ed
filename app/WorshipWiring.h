#pragma once
// Plugs the worship service into the client once the application context exists:
// system messages, the item-get window, menus, delayed calls and the VIP service
// whose rows give the allowances, the home city's bubble (the service follows the
// structure activation itself), and the hero manager for the heroes the cards show.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterWorshipParts();

void PlugWorship(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                 Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
