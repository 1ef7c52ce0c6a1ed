/*
 * Builds the two home-city services and connects them to the managers and context signals it is
 * given. The type registry gets getters for the services' current instances, so the context hands
 * out the objects made here rather than making its own. Inputs may be null, and the matching
 * connection is then left out. The destructor undoes the wiring in reverse.
 */
#include "player/city/CityWiring.h"

#include "core/InjectItemAttribute.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "player/city/RemindService.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"

#include <algorithm>

namespace Vek::Module::ImperialCity {

void RegisterCityInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true};
    // The getter reads the instance when it is called, not now, so registration may come before
    // the wiring is constructed.
    registry.AddExisting<ImperialCityService>(
        "Vek.Module.ImperialCity.ImperialCityService", [] { return ImperialCityService::instance.get(); },
        kSingle);
    registry.AddExisting<RemindService>(
        "Vek.Module.ImperialCity.RemindService", [] { return RemindService::instance.get(); }, kSingle);
    Core::ModelCatalog::Shared().Add<ImperialCityService>("Vek.Module.ImperialCity.ImperialCityService");
    Core::ModelCatalog::Shared().Add<RemindService>("Vek.Module.ImperialCity.RemindService");
}

CityWiring::CityWiring(const CityWiringInputs& inputs)
    : city_(std::make_unique<ImperialCityService>()), remind_(std::make_unique<RemindService>()) {
    Core::ConfigManager::AddRegistrar(&RegisterCityTables);
    ImperialCityService& city = *city_;
    city.packetManager = inputs.packets;
    city.configManager = inputs.config;
    city.menuManager = inputs.menus;
    // Without a time manager the service has no second tick, so its records do not advance, and it
    // takes the server time as 0.
    if (inputs.time) {
        Core::TimeManager* time = inputs.time;
        city.tick = &time->OnSecond;
        city.serverNow = [time] { return time->RealTimeStamp(); };
    }
    remind_->configManager = inputs.config;
    remind_->cityService = &city;
    if (Engine::InjectionBinder* binder = inputs.binder) {
        // These shared instances replace the private signals the service made in its constructor.
        // This has to happen before the service is initialised, because that is when it starts
        // listening.
        city.userData = binder->GetOrBindSingle<Core::UserData>();
        city.userLevelChangeSignal = binder->GetOrBindSingle<Core::UserLevelChangeSignal>();
        city.dungeonLevelPassSignal = binder->GetOrBindSingle<DungeonLevelPassSignal>();
        city.assembleChangeSignal = binder->GetOrBindSingle<AssembleChangeSignal>();
        city.imperialCityRedPointSignal = binder->GetOrBindSingle<ImperialCityRedPointSignal>();
        city.imperialCityStructureImageChangeSignal =
            binder->GetOrBindSingle<ImperialCityStructureImageChangeSignal>();
        city.passDaySignal = binder->GetOrBindSingle<Core::PassDaySignal>();
        city.initSignal = binder->GetOrBindSingle<ImperialCityInitSignal>();
        city.voChangeSignal = binder->GetOrBindSingle<ImperialCityStructureVOChangeSignal>();
        city.upLevelResSignal = binder->GetOrBindSingle<ImperialCityUpLevelResSignal>();
        city.collectResSignal = binder->GetOrBindSingle<ImperialCityCollectResSignal>();
        city.activateSignal = binder->GetOrBindSingle<ImperialCityStructureActivateSignal>();
        // The game start sets the season of the decoration.
        auto gameStart = binder->GetOrBindSingle<Core::GameStartSignal>();
        const Engine::ListenerId id = gameStart->AddListener([&city] { city.SetSolarTerm(); });
        // Holds no object, only the deleter: resetting the pointer removes the listener. The
        // deleter keeps the signal alive until then.
        gameStart_ =
            std::shared_ptr<void>(nullptr, [gameStart, id](void*) { gameStart->RemoveListener(id); });
    }
    // The VIP row of the player's level, clamped to the table, until the VIP service
    // joins the client.
    Core::ConfigManager* config = inputs.config;
    std::shared_ptr<Core::UserData> user = city.userData;
    city.currentVip = [config, user]() -> const Core::PB::VipConfig* {
        // A null answer is allowed here; the service then counts with no discount and 0 storage
        // hours.
        if (!config || !user) return nullptr;
        const auto table = config->GetConfig<std::int32_t, Core::PB::VipConfig>();
        if (!table || table->Count() == 0) return nullptr;
        const auto& keys = table->Keys();
        const std::int32_t highest = *std::max_element(keys.begin(), keys.end());
        // With rows up to 5, VIP 7 reads row 5, and a negative level reads row 0.
        return (*table)[std::clamp(user->Account.vip, 0, highest)];
    };
}

CityWiring::~CityWiring() {
    // The listener goes first because it refers to the city, then the reminder service, which
    // holds a plain pointer to the city, and the city last.
    gameStart_.reset();
    remind_.reset();
    city_.reset();
}

} // namespace Vek::Module::ImperialCity
