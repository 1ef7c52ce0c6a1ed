/*
 * Builds the farm's wiring and the service block its windows read, and keeps both in one holder
 * whose lifetime the caller controls. RegisterFarmParts runs first, then PlugFarm fills the block
 * from the binder and the managers it is given, and publishes it through the static current
 * pointer. The windows reach the farm model through that pointer, so it is valid just as long as
 * the returned holder lives.
 */
#include "FarmWiring.h"

#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "player/account/UserData.h"
#include "player/city/CityWiring.h"
#include "player/farm/FarmWiring.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmViewRegistration.h"
#include "player/farmview/FarmViewServices.h"
#include "startup/AppSignals.h"

namespace Vek::App {
namespace {

// Members die in reverse order, so views goes before the wiring whose model it points to.
struct FarmParts {
    std::unique_ptr<Module::Farmland::FarmWiring> wiring;
    Module::Farmland::FarmViewServices views;
    ~FarmParts() {
        // After a second PlugFarm, current already points at the newer block; dropping the older
        // holder must then leave it alone.
        if (Module::Farmland::FarmViewServices::current == &views)
            Module::Farmland::FarmViewServices::current = nullptr;
    }
};

} // namespace

void RegisterFarmParts() { Module::Farmland::RegisterFarmTemplateComponents(); }

std::shared_ptr<void> PlugFarm(Core::ModuleContext& context, Module::UI::MenuManager* menus,
                               Core::ConfigManager* config, Core::PacketManager* packets,
                               Core::TimeManager* time, Module::ImperialCity::CityWiring& city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto parts = std::make_shared<FarmParts>();
    parts->wiring = std::make_unique<Module::Farmland::FarmWiring>(Module::Farmland::FarmWiringInputs{
        .binder = &binder,
        .menus = menus,
        .config = config,
        .packets = packets,
        .time = time,
        .city = &city.City(),
        .remind = &city.Remind(),
        .makeItem = [](std::uint64_t word) -> std::shared_ptr<Module::CommonUI::Item> {
            // The factory is looked up on each call, so one created or removed after plugging is
            // noticed.
            auto* factory = Module::Inventory::ItemFactory::instance.get();
            if (!factory) return nullptr;
            return factory->MakeItem(word);
        }});
    Module::Farmland::FarmViewServices& views = parts->views;
    views.model = &parts->wiring->Model();
    views.userData = binder.GetOrBindSingle<Core::UserData>();
    views.menuManager = menus;
    views.tick = time ? &time->OnSecond : nullptr;
    views.minionEnter = binder.GetOrBindSingle<Core::MinionEnterSignal>();
    // Held weakly so that these callbacks don't prolong the item model's life; once it is gone,
    // packCount answers 0 and packItem null.
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    views.packCount = [items](std::int32_t itemId) -> std::int64_t {
        const auto model = items.lock();
        const auto item = model ? model->Item(static_cast<std::uint32_t>(itemId)) : nullptr;
        return item ? item->Count() : 0;
    };
    views.packItem = [items](std::int32_t itemId) -> std::shared_ptr<Module::CommonUI::Item> {
        const auto model = items.lock();
        return model ? model->GetItemOrMake(itemId) : nullptr;
    };
    Module::Farmland::FarmViewServices::current = &views;
    // The shared_ptr<void> still remembers how to destroy FarmParts, so the destructor above runs
    // although the type is hidden from the caller.
    return parts;
}

} // namespace Vek::App
