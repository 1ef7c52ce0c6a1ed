#pragma once
// Plugs every hero's item attribute lists into the client: the hero code reads them
// through its item port, the end of each item batch marks the heroes it touched, and
// the game start recomputes them all.

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

void PlugHeroItems(Core::ModuleContext& context);

} // namespace Vek::App
