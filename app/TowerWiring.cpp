/*
 * Connects the tower service and its windows to the menu, item, asset and city managers through
 * function ports. PlugTower obtains the service from the binder, gives it its managers, fills the
 * service's ports and then the shared view ports. The closures hold raw pointers to the UI wiring,
 * the assets and the city, which must therefore outlive them. RegisterTowerParts comes earlier and
 * adds the tables and template components.
 */
#include "TowerWiring.h"

#include "TrialWiring.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "items/core/ItemFactory.h"
#include "player/city/ImperialCityService.h"
#include "pve/tower/TowerService.h"
#include "pve/tower/TowerTables.h"
#include "pve/towerview/TowerViewKit.h"
#include "pve/towerview/TowerViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/util/RuleManager.h"

namespace Vek::App {
namespace {

void PlugService(Module::TowerService& service, Module::UI::UiWiring& ui,
                 Module::ImperialCity::ImperialCityService* city) {
    Module::UI::UiWiring* windows = &ui;
    Module::TowerPorts& ports = service.ports;
    // Null while no item factory exists, so the service must accept a missing item.
    ports.makeItem = [](std::uint64_t word) -> Module::Inventory::ItemPtr {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        return factory ? factory->MakeItem(word) : nullptr;
    };
    ports.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    // False without a menu manager, the same answer as for a menu that may not open.
    ports.canOpenMenu = [windows](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckCanOpen(menuId);
    };
    // The rewards arrive while the battle screen holds the window lock: the popup waits in
    // the manager's cache, and its close handler belongs to this opening alone.
    ports.openRewardList = [windows](std::vector<Module::Inventory::ItemPtr> items,
                                     std::function<void()> closed) {
        OpenRewardList(windows, std::move(items), std::move(closed), true);
    };
    // Without a city service the three ports below are left as they are, while those above are
    // already in place.
    if (!city) return;
    // The city keeps a list of hidden menus: hiding adds the menu to it and showing takes it out
    // again.
    ports.hideCityMenu = [city](int menu) { city->AddStructureHideMenu(menu); };
    ports.showCityMenu = [city](int menu) { city->RemoveStructureHideMenu(menu); };
    ports.cityBubble = [city](int structure, int menu, const std::string& asset, int priority) {
        city->SetStructureBubble(structure, menu, asset, priority);
    };
}

} // namespace

void RegisterTowerParts() {
    // Only the address of the function is handed over, so the tables are not read here.
    Core::ConfigManager::AddRegistrar(&Module::RegisterTowerTables);
    Module::RegisterTowerTemplateComponents();
}

void PlugTower(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
               Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<Module::TowerService>();
    // Set on every call, whereas a null `time` leaves the service's earlier time manager
    // untouched.
    service->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    if (time) service->timeManager = time;
    PlugService(*service, ui, city);
    Module::UI::UiWiring* windows = &ui;
    // This object is shared by the tower windows and separate from the service's own ports.
    Module::TowerViewPorts& views = Module::TowerViewPorts::Current();
    views.loadAsset = [assets](const std::string& name,
                               std::function<void(const std::string&, const Engine::AssetPtr&)> done) {
        // Without an asset manager nothing is loaded and `done` is not called, so a window must
        // not count on the callback.
        if (assets) assets->Load(name, false, std::move(done));
    };
    views.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    views.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    views.openRule = [](int page) { Module::Rule::RuleManager::OpenRule(page); };
    views.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
}

} // namespace Vek::App
