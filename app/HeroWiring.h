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

namespace Vek::App {

// The configuration tables; before the context is made.
void RegisterHeroParts();

void PlugHeroes(Core::ModuleContext& context);
// The hero service's home-city side: the heritage menu's hiding and the tavern bubble.
void PlugHeroCity(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city);
// Asks for the automatic step-up of an owned hero; false without that hero.
bool HeroUpstep(Core::ModuleContext& context, std::uint32_t uid);
// Asks to open growth slot `pos` of an owned hero; false without that hero.
bool HeroGrowup(Core::ModuleContext& context, std::uint32_t uid, std::uint32_t pos);
// Asks to put on (1) or take off (2) a bond member of an owned main hero; memberKind 1
// for equipment. False without that hero.
// Asks to light a red-hero training star of an owned hero (no copies or items spent);
// false without that hero.
bool RedHeroTrain(Core::ModuleContext& context, std::uint32_t uid, std::uint32_t star);
bool HeroLightYoke(Core::ModuleContext& context, int opType, std::uint32_t mainUid, std::uint32_t memberUid,
                   int bondId, int memberKind);

} // namespace Vek::App
