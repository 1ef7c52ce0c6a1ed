#pragma once
// Plugs the snatch mode into the client: the name generator, the VIP row's fight count
// and the preview window for the snatch model, its game start and the daily board's
// level, system messages, menus and the silver balance for its list window, the snatch
// signals for the scripts, and the script action that plays the challenge the scripts send.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The snatch table and the signals' sources for the scripts; before the context is made.
void RegisterSnatchParts();

void PlugSnatch(Core::ModuleContext& context, Module::UI::UiWiring& ui);

} // namespace Vek::App
