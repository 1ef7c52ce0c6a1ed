/*
 * Wires the legend equipment service and the legend boss windows to the menus, system messages,
 * account, heroes, inventory, battles and red-hero dungeon. Registration comes first; plugging
 * then makes the configuration manager before the service, fills the service's ports, then the
 * windows' ports, and last links the dungeon back to the service. The service and the windows see
 * the client only through these callbacks, most of which look up their target when called and give
 * a neutral answer when it is absent.
 */
#include "LegendEqWiring.h"

#include "ScriptActions.h"

#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/Scene.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqModel.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeq/LegendEqTables.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqViews.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "pve/trialdup/TrialDupService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

#include <any>

namespace Vek::App {
namespace {

namespace LegendEquip = Module::LegendEquip;

// The ports keep the UI wiring and the city by address, so both must outlive the service. The
// account is weak and is locked anew at each question.
void PlugService(LegendEquip::LegendEqService& service, Module::UI::UiWiring* windows,
                 Module::ImperialCity::ImperialCityService* city, const std::weak_ptr<Core::UserData>& user) {
    LegendEquip::LegendEqPorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // A sweep's result may arrive while a battle holds the window lock: the window waits.
    ports.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenuCache(menuId);
    };
    ports.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    // Without a menu manager a menu counts as locked.
    ports.menuUnlocked = [windows](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menuId);
    };
    // The city is optional. Without one the port is left as it was, rather than filled with a
    // callback that would use a null pointer.
    if (city)
        ports.cityBubble = [city](int structure, int menuId, const std::string& asset, int priority) {
            city->SetStructureBubble(structure, menuId, asset, priority);
        };
    // The static instance is read at each call because this function runs before PlugLegendEq asks
    // the binder for the dungeon; a pointer taken now could still be null.
    ports.trialDupOpen = [] {
        Module::TrialDup::TrialDupService* dungeon = Module::TrialDup::TrialDupService::instance;
        return dungeon && dungeon->isOPenTrialDup();
    };
    ports.trialDupChallenges = [] {
        Module::TrialDup::TrialDupService* dungeon = Module::TrialDup::TrialDupService::instance;
        return dungeon ? dungeon->Model().challengeCount : 0;
    };
    ports.accountLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    // Gives an empty list, not a null one, when there is no roster, so the service can loop over
    // it directly.
    ports.fighters = [] {
        Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
        return roster ? roster->GetFights() : Module::Hero::UserHeroData::HeroList{};
    };
}

void PlugWindows(Module::UI::UiWiring* windows, const std::weak_ptr<Core::UserData>& user,
                 const std::weak_ptr<Module::Inventory::ItemModel>& items) {
    LegendEquip::LegendBossViewPorts& views = LegendEquip::LegendBossViewPorts::Current();
    views.accountLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    views.createHero = [](int heroId) { return Module::Hero::HeroInfo::CreateInstance(heroId); };
    // The written return type turns the inventory's item pointer into the general one the windows
    // use, and lets the other branch be null.
    views.ownedItem = [items](int id) -> std::shared_ptr<Module::CommonUI::Item> {
        const auto model = items.lock();
        return model ? model->GetItemOrMake(id) : nullptr;
    };
    // 0u keeps both branches unsigned; it means the account is gone, not necessarily a limit of
    // zero.
    views.levelLimit = [user] {
        const auto known = user.lock();
        return known ? known->levelLimit : 0u;
    };
    // The message passes a number to its callback while the window's function takes none, so the
    // number is dropped.
    views.confirm = [](int id, std::function<void()> ok) {
        Module::Sysmsg::SysmsgManager::Execute(id, [run = std::move(ok)](int) { run(); });
    };
    // Opens with OpenMenu, not the OpenMenuCache of the service's port. The parameters move into a
    // shared list, the form OpenMenu takes for untyped values.
    views.openMenu = [windows](int menuId, std::vector<std::any> parameters) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menuId, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
}

} // namespace

void RegisterLegendEqParts() {
    Core::ConfigManager::AddRegistrar(&LegendEquip::RegisterLegendEqTables);
    LegendEquip::LegendEqModel::Plug();
    LegendEquip::RegisterLegendEqTemplateComponents();
    // The player leaves the game and comes back: the sweep result window redraws then.
    ScriptActions::Shared().Add("pause-resume", 0, [](Core::ModuleContext&, const ScriptActions::Numbers&) {
        // Sends both halves within one call, pause first, so the scene ends up resumed. With no
        // active scene nothing is sent and the action returns false.
        Engine::Scene* scene = Engine::Scene::Active();
        if (!scene) return false;
        scene->SendApplicationPause(true);
        scene->SendApplicationPause(false);
        return true;
    });
}

void PlugLegendEq(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // The service takes the configuration manager when it is made: bind that first.
    auto* manager = binder.GetOrBindSingle<LegendEquip::LegendEqConfigManager>().get();
    auto service = binder.GetOrBindSingle<LegendEquip::LegendEqService>();
    // Captures the battle manager by shared pointer, so it lives as long as the service holds this
    // port.
    service->ports.createBattle = [battles = binder.GetOrBindSingle<Module::Battle::BattleManager>()](
                                      const std::vector<int>& enemies, int boss,
                                      const Core::PB::S_Battle_Request_0x210& message) {
        return battles->CreatePVEBattle(enemies, boss, message, 0);
    };
    // Handed over before the ports are filled, so the service has its manager by the time the
    // dungeon can call it.
    service->manager = manager;
    PlugService(*service, &ui, city, user);
    PlugWindows(&ui, user, binder.GetOrBindSingle<Module::Inventory::ItemModel>());
    auto dungeon = binder.GetOrBindSingle<Module::TrialDup::TrialDupService>();
    // Replaces whatever callback the dungeon held, so a later plug of the dungeon must not set it
    // again. The weak reference lets the dungeon outlive the service.
    dungeon->ports.checkBubble = [weak = std::weak_ptr(service)] {
        if (const auto alive = weak.lock()) alive->checkBuddle();
    };
}

} // namespace Vek::App
