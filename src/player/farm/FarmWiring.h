#pragma once
// The farm in the client: the model by its full class name (for the data
// initialisation list), its tables, and the wiring that owns it and hands it the
// managers, the VIP limit, the reminders and the item maker.

#include "core/Hook.h"
#include "player/farm/FarmSignals.h"

#include <cstdint>
#include <functional>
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
} // namespace Vek::Module::ImperialCity

namespace Vek::Module::Farmland {

class FarmlandModel;

void RegisterFarmInjectables(Engine::TypeRegistry& registry);

struct FarmWiringInputs {
    Engine::InjectionBinder* binder = nullptr;
    UI::MenuManager* menus = nullptr;
    Core::ConfigManager* config = nullptr;
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* time = nullptr;
    ImperialCity::ImperialCityService* city = nullptr;
    ImperialCity::RemindService* remind = nullptr;
    Core::Hook<std::shared_ptr<CommonUI::Item>(std::uint64_t word)> makeItem{"FarmWiringInputs.makeItem"};
};

// Destroy it before the managers it was given.
class FarmWiring {
public:
    explicit FarmWiring(const FarmWiringInputs& inputs);
    ~FarmWiring();
    FarmWiring(const FarmWiring&) = delete;
    FarmWiring& operator=(const FarmWiring&) = delete;

    FarmlandModel& Model() { return *model_; }

private:
    std::unique_ptr<FarmlandModel> model_;
};

} // namespace Vek::Module::Farmland
