#pragma once
// Plugs the newbie guide into the client: the guide's data from the asset manager, the
// facts its steps and triggers test, the start commands' guide ports, the shop's and
// the level-up window's guide ports, the guide overlay under the UI root and the battle
// guide's speakers, emoticons, sounds and scenario steps.

#include <functional>
#include <string>

namespace Vek::Core {
class AssetManager;
class AudioClipManager;
class IPreferences;
class ModuleContext;
class PlatformManager;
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
    Core::PlatformManager* platform = nullptr;
    Engine::GameObject* uiRoot = nullptr;
    // A window template by its name, at once or on a later frame (null when it failed).
    std::function<void(const std::string& name, std::function<void(Engine::GameObject*)> done)> loadTemplate;
};

void PlugGuide(Core::ModuleContext& context, const GuideWiringInputs& inputs);

} // namespace Vek::App
