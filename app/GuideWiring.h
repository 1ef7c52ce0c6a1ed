#pragma once
// Plugs the newbie guide into the client: the guide's data from the asset manager, the
// facts its steps and triggers test, the start commands' guide ports, the shop's and
// the level-up window's guide ports, and the guide overlay under the UI root.

namespace Vek::Core {
class AssetManager;
class AudioClipManager;
class IPreferences;
class ModuleContext;
} // namespace Vek::Core

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::MainUI {
class MainUIService;
}
namespace Vek::Module::ImperialCity {
class ImperialCityService;
}

namespace Vek::App {

void RegisterGuideParts();

struct GuideWiringInputs {
    Core::AssetManager* assets = nullptr;
    Core::IPreferences* prefs = nullptr;
    Core::AudioClipManager* sound = nullptr;
    Module::MainUI::MainUIService* hud = nullptr;
    Module::ImperialCity::ImperialCityService* city = nullptr;
    Engine::GameObject* uiRoot = nullptr;
};

void PlugGuide(Core::ModuleContext& context, const GuideWiringInputs& inputs);

} // namespace Vek::App
