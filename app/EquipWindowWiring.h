#pragma once
// Plugs the equipment window into the client: the services its window and pages share
// (the inventory's equipment and jewel parts, the heroes' slot marks and item lists,
// the accessories, the signet service, the request sender, the account's level and
// silver, the hero roster, sounds and system messages) and the signals it follows.

namespace Vek::Core {
class AudioClipManager;
class ModuleContext;
} // namespace Vek::Core
namespace Vek::Module::UI {
class UiWiring;
}

namespace Vek::App {

// The window classes; before the context is made.
void RegisterEquipWindowParts();

// After the hero item parts are plugged.
void PlugEquipWindow(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AudioClipManager* sound);

} // namespace Vek::App
