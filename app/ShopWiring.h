#pragma once
// Plugs the shop service into the client once the application context exists: system
// messages, item counts and descriptions, the buy and warning tip windows, sounds,
// delayed calls, the per-second countdown hook, the home city's bubble on the
// mysterious shop (structure 13), and the recover step's resynchronisation. The guild
// and guide facts stay on their defaults until those features are built.

namespace Vek::Core {
class ModuleContext;
class TimeManager;
class AudioClipManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

// The configuration tables and the window classes; before the context is made.
void RegisterShopParts();

void PlugShop(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
              Module::ImperialCity::ImperialCityService* city, Core::AudioClipManager* sound);

} // namespace Vek::App
