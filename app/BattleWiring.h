#pragma once
// Plugs the battle core into the client: the battle screen's window class, the own side
// from the hero roster, the formation and the lord skills, the hero rows of the battle
// heroes, and the generic battle handler's view of the player's data.

namespace Vek::Core {
class AssetManager;
class ModuleContext;
} // namespace Vek::Core

namespace Vek::App {

// The window classes; before the context is made.
void RegisterBattleParts();

void PlugBattle(Core::ModuleContext& context, Core::AssetManager* assets);
// Lets go of what the window figures ask through, before the services go.
void UnplugBattleFigures();

} // namespace Vek::App
