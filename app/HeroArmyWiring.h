#pragma once
// Plugs the account's hero services into the client once the application context
// exists: the barracks technologies (home-city barracks, the account's attribute
// lists, the per-second counter), the formation (battle layouts, windows, system
// messages), the lord skills (menus, the main palace's bubble and red point) and
// the tavern model (items, counter).

#include <cstdint>
#include <vector>

namespace Vek::Core {
class ModuleContext;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables; before the context is made.
void RegisterHeroArmyParts();

void PlugHeroArmy(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                  Module::ImperialCity::ImperialCityService* city);

// What the formation window's confirm sends, for a team of roster uids (the scripted
// player); false when the formation model is not up or nothing was sent.
bool ConfirmTeam(Core::ModuleContext& context, const std::vector<std::uint32_t>& uids, int formationId);

} // namespace Vek::App
