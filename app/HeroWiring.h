#pragma once
// Plugs the heroes into the client: the hero tables, the roster (the user data's
// hero list, which the hero service fills at login and keeps with every hero change), the account's level and
// lists for new heroes, the growth lines with their red-point trees, the step-up replies, the hero-menu red
// point, and the roster as the items' hero port.

#include <cstdint>

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}
namespace Vek::Module::Account {
class AccountModel;
}

namespace Vek::App {

// The configuration tables; before the context is made.
void RegisterHeroParts();

void PlugHeroes(Core::ModuleContext& context);
// The account's level reaches the roster: new heroes take it and fighting heroes follow it.
void PlugHeroLevel(Module::Account::AccountModel& account);
// The hero service's home-city side: the heritage menu's hiding and the tavern bubble.
void PlugHeroCity(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city);

} // namespace Vek::App
