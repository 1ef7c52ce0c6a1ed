#pragma once
// Plugs the heroes into the client: the hero tables, the roster (the user data's
// hero list, fed by the hero-info message at login), the account's level and lists
// for new heroes, the growth lines with their red-point trees, the step-up replies,
// the hero-menu red point, and the roster as the items' hero port.

#include <cstdint>

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

// The configuration tables; before the context is made.
void RegisterHeroParts();

void PlugHeroes(Core::ModuleContext& context);
// Asks for the automatic step-up of an owned hero; false without that hero.
bool HeroUpstep(Core::ModuleContext& context, std::uint32_t uid);

} // namespace Vek::App
