#pragma once
// Plugs the worship service into the client once the application context exists:
// system messages, the item-get window, menus, delayed calls and the VIP service
// whose rows give the allowances. Heroes and the home city are not in this build:
// their ports stay unset and the service says so once.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterWorshipParts();

void PlugWorship(Core::ModuleContext& context, Module::UI::UiWiring& ui);

} // namespace Vek::App
