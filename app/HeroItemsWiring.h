#pragma once
// Plugs every hero's item attribute lists into the client, and the equipment kind into
// the item factory: the hero code reads the lists through its item port, the end of each item batch marks the
// heroes it touched, and the game start recomputes them all.

#include <cstdint>

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

// The equipment tables; before the context is made.
void RegisterHeroItemParts();

void PlugHeroItems(Core::ModuleContext& context);

} // namespace Vek::App
