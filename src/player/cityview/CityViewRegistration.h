#pragma once
// The home city's window components by template name, and the wiring that fills
// the views' shared collaborators from the home-city wiring and the asset manager.

#include "core/Hook.h"
#include "player/cityview/CityViewServices.h"

#include <memory>

namespace Vek::Core {
class AssetManager;
class ModuleContext;
} // namespace Vek::Core

namespace Vek::Module::ImperialCity {

void RegisterCityTemplateComponents();

struct CityViewWiringInputs {
    ImperialCityService* service = nullptr;
    Core::ModuleContext* context = nullptr;
    UI::MenuManager* menus = nullptr;
    Core::AssetManager* assets = nullptr;
    Core::Hook<void(const std::string& name)> playSound{"CityViewWiringInputs.playSound"};
    // Built-in templates by name, at once.
    Core::Hook<Engine::GameObject*(const std::string& name)> loadTemplate{
        "CityViewWiringInputs.loadTemplate"};
};

// Destroy it before the managers it was given.
class CityViewWiring {
public:
    explicit CityViewWiring(const CityViewWiringInputs& inputs);
    ~CityViewWiring();
    CityViewWiring(const CityViewWiring&) = delete;
    CityViewWiring& operator=(const CityViewWiring&) = delete;

    // The features' wiring replaces the ports of the options it serves.
    OptionFeatures& Features() { return services_.features; }
    UnlockTipPorts& UnlockTips() { return services_.unlockTips; }

private:
    CityViewServices services_;
};

} // namespace Vek::Module::ImperialCity
