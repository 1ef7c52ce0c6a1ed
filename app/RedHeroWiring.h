#pragma once
// The red-hero windows in the client: their template components, and the ports of the
// window manager, system messages, the red-hero service and the pack items a training
// star consumes.

namespace Vek::Core {
class ModuleContext;
}
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

void RegisterRedHeroWindowParts();
void PlugRedHeroWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui);

} // namespace Vek::App
