#pragma once
// The home city's window components by template name, and the wiring that fills
// the views' shared collaborators from the home-city wiring and the asset manager.

#include "player/cityview/CityViewServices.h"

#include <memory>

namespace Vek::Engine {
class InjectionBinder;
}
namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::ImperialCity {

void RegisterCityTemplateComponents();

struct CityViewWiringInputs {
    ImperialCityService* service = nullptr;
    Engine::InjectionBinder* binder = nullptr;
    UI::MenuManager* menus = nullptr;
    Core::AssetManager* assets = nullptr;
    std::function<void(const std::string& name)> playSound;
    std::function<std::int64_t()> barrackResearchLeft;
    // Built-in templates by name, at once.
    std::function<Engine::GameObject*(const std::string& name)> loadTemplate;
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
