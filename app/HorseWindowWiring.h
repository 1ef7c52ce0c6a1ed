#pragma once
// Plugs the horse window and the horse pack into the client: the services they share (the
// inventory's horse and soul parts, the heroes' item lists, the farm module, the request
// sender, the account's level, the hero roster, system messages) and the signals they
// follow.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterHorseWindowParts();

// After the horses and the hero item parts are plugged.
void PlugHorseWindow(Core::ModuleContext& context, Module::UI::UiWiring& ui);

} // namespace Vek::App
