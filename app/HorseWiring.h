#pragma once
// Plugs the horses and seals into the client: their tables, the item factory's horse,
// soul and seal kinds, the item model's routes to their sub-systems, the farm's home
// city and message ports, and the horse data of the game start and the data sync.

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

// The configuration tables; before the context is made.
void RegisterHorseParts();

void PlugHorses(Core::ModuleContext& context);

} // namespace Vek::App
