#pragma once
// Plugs the snatch mode and the scripts' hero-fight share into the client: the name
// generator, the VIP row's fight count and the preview window for the snatch model, its
// game start and the daily board's level, the snatch signals for the scripts, and the
// script action that plays the challenge the scripts send.

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

// The snatch table and the carousel's template class; before the context is made.
void RegisterSnatchParts();

void PlugSnatch(Core::ModuleContext& context);

} // namespace Vek::App
