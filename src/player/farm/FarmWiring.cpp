/*
 * Builds the farm model and connects it to the rest of the client through pointers, hooks and
 * shared signals. Each input is optional: a null one leaves the matching hooks or signals as the
 * model's constructor set them. Nothing is subscribed here; that happens in the model's
 * Initialize, which should follow the wiring.
 */
#include "player/farm/FarmWiring.h"

#include "core/InjectItemAttribute.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "player/city/RemindService.h"
#include "player/farm/FarmlandModel.h"
#include "startup/AppSignals.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Farmland {

void RegisterFarmInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true};
    // The callback reads the current instance whenever it runs instead of holding on to one model.
    registry.AddExisting<FarmlandModel>(
        "Vek.Module.Farmland.FarmlandModel", [] { return FarmlandModel::instance.get(); }, kSingle);
    Core::ModelCatalog::Shared().Add<FarmlandModel>("Vek.Module.Farmland.FarmlandModel");
}

FarmWiring::FarmWiring(const FarmWiringInputs& inputs) : model_(std::make_unique<FarmlandModel>()) {
    Core::ConfigManager::AddRegistrar(&RegisterFarmTables);
    FarmlandModel& model = *model_;
    model.packetManager = inputs.packets;
    model.configManager = inputs.config;
    model.makeItem = inputs.makeItem;
    // These hooks keep raw pointers into the managers, which is why the managers must outlive the
    // model.
    if (Core::TimeManager* time = inputs.time) {
        model.tick = &time->OnSecond;
        model.serverNow = [time] { return time->RealTimeStamp(); };
    }
    if (UI::MenuManager* menus = inputs.menus)
        model.farmOpen = [menus] { return menus->CheckCanOpen(FarmlandModel::kFarmlandMenu); };
    if (ImperialCity::ImperialCityService* city = inputs.city)
        model.farmLimit = [city] {
            // Without a VIP source or row the limit is 0, so no field counts as plantable.
            const Core::PB::VipConfig* row = city->currentVip ? city->currentVip() : nullptr;
            return row ? row->farmLimit() : 0;
        };
    if (ImperialCity::RemindService* remind = inputs.remind)
        model.remind = [remind](std::int32_t id, bool on) { on ? remind->Set(id) : remind->UnSet(id); };
    // Replaces the private signals the model created for itself, so that model and screens share
    // one object per type. Doing this after Initialize would leave its handlers on the old
    // signals.
    if (Engine::InjectionBinder* binder = inputs.binder) {
        model.userData = binder->GetOrBindSingle<Core::UserData>();
        model.refreshSignal = binder->GetOrBindSingle<FarmRefreshSignal>();
        model.plantSignal = binder->GetOrBindSingle<FarmPlantSignal>();
        model.harvestSignal = binder->GetOrBindSingle<FarmHarvestSignal>();
        model.levelUpSignal = binder->GetOrBindSingle<FarmLevelUpSignal>();
        model.exchangeSignal = binder->GetOrBindSingle<FarmExchangeSignal>();
        model.passDaySignal = binder->GetOrBindSingle<Core::PassDaySignal>();
        model.levelChangeSignal = binder->GetOrBindSingle<Core::UserLevelChangeSignal>();
        model.vipChangeSignal = binder->GetOrBindSingle<Core::UserVipChangeSignal>();
    }
}

// Defined here because the header only declares FarmlandModel, and deleting it needs the full
// type. The model's destructor undoes its packet callbacks, so the packet manager must still be
// alive.
FarmWiring::~FarmWiring() { model_.reset(); }

} // namespace Vek::Module::Farmland
