#pragma once
// Plugs the VIP service into the client once the application context exists: the
// platform layer's gates, order and top-up result signal, the item names and the
// item-get window, system messages, delayed calls and the time manager's counter.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
class PlatformManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterVipParts();

void PlugVip(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
             Core::PlatformManager* platform);

} // namespace Vek::App
