#pragma once
// Plugs the battle presentation into the client: the windows of the battle screen, the
// result, the statistics, replay sharing and the battle-point pop-up, and what they
// read of the account, the roster, the hero tables, the guild and the battle manager.

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

// The window and widget classes; before the context is made.
void RegisterBattleScreenParts();

void PlugBattleScreen(Core::ModuleContext& context);

} // namespace Vek::App
