#pragma once
// The home city in the client: its two services by full class name (for the data
// initialisation list), its tables, and the wiring that owns the services and hands
// them the managers and the context's signals.

#include <memory>

namespace Vek::Engine {
class InjectionBinder;
class TypeRegistry;
} // namespace Vek::Engine
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class TimeManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::ImperialCity {

class ImperialCityService;
class RemindService;

// ImperialCityService and RemindService as the instances the wiring made.
void RegisterCityInjectables(Engine::TypeRegistry& registry);

struct CityWiringInputs {
    Engine::InjectionBinder* binder = nullptr;
    UI::MenuManager* menus = nullptr;
    Core::ConfigManager* config = nullptr;
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* time = nullptr;
};

// Destroy it before the managers it was given.
class CityWiring {
public:
    explicit CityWiring(const CityWiringInputs& inputs);
    ~CityWiring();
    CityWiring(const CityWiring&) = delete;
    CityWiring& operator=(const CityWiring&) = delete;

    ImperialCityService& City() { return *city_; }
    RemindService& Remind() { return *remind_; }

private:
    std::unique_ptr<ImperialCityService> city_;
    std::unique_ptr<RemindService> remind_;
    std::shared_ptr<void> gameStart_;
};

} // namespace Vek::Module::ImperialCity
