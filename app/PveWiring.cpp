/*
 * Joins the campaign service to windows, messages, items, timers and VIP data, and lets other
 * modules ask it about levels. PlugPve takes the DungeonService from the injection binder, gives
 * it the battle manager, then fills three groups of ports: the service's own, the shared ones of
 * the campaign windows, and those through which the guide, quests, item sources and city reach the
 * campaign. The last group goes through DungeonService::instance at call time, so it answers false
 * or does nothing while no service is there.
 */
#include "PveWiring.h"
#include "SysmsgPorts.h"

#include "activities/quests/QuestPorts.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/service/BattleManager.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "guide/newbie/GuidePorts.h"
#include "items/core/ItemFactory.h"
#include "items/sources/ItemSourcePorts.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaign/DungeonTables.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/DungeonViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/ModuleVO.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

#include <any>

namespace Vek::App {
namespace {

namespace Dungeon = Module::Dungeon;

constexpr int kChapterClosedMessage = 213;

// The module of the menu's row, while it exists and the menu table is there.
std::shared_ptr<Module::UI::ModuleVO> ModuleOfMenu(Module::UI::MenuManager* menus, int menuId) {
    const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menuId) : nullptr;
    // The parts a lock needs are checked here together, so a caller that gets a module may use
    // Menus() and MenuConfigSet() without testing them again.
    if (!row || !menus->moduleManager || !menus->MenuConfigSet()) return nullptr;
    return menus->moduleManager->GetModuleVo(row->moduleId);
}

void PlugServicePorts(Dungeon::DungeonService& service, Module::UI::UiWiring& ui) {
    Module::UI::UiWiring* windows = &ui;
    Dungeon::DungeonPorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.openMenu = [windows](int menuId, std::vector<int> parameters) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // An empty list opens the menu without parameters instead of passing an empty vector.
        // Otherwise each number is wrapped as std::any: {12, 3} arrives as two entries, each
        // holding an int, and must be read back as int.
        if (parameters.empty()) return menus->OpenMenu(menuId);
        auto values = std::make_shared<std::vector<std::any>>();
        for (const int value : parameters) values->emplace_back(value);
        menus->OpenMenu(menuId, values);
    };
    ports.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    // Pairs with unlockMenuBehind in PlugViewPorts, which removes the same lock: the service sets
    // it, the windows release it, and both must name the same two menus. If the holder's module is
    // not found, nothing is locked.
    ports.lockMenuBehind = [windows](int holderMenu, int heldMenu) {
        if (const auto module = ModuleOfMenu(windows->Menus(), holderMenu))
            module->AddLocalLockTargetModuleByMenu(*windows->Menus()->MenuConfigSet(), heldMenu);
    };
    ports.makeItem = [](std::uint64_t word) -> Module::Inventory::ItemPtr {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        return factory ? factory->MakeItem(word) : nullptr;
    };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
}

void PlugViewPorts(Dungeon::DungeonService& service, Module::UI::UiWiring& ui, Core::AssetManager* assets,
                   std::weak_ptr<Module::Vip::VipService> vip) {
    Dungeon::DungeonViewPorts& views = Dungeon::DungeonViewPorts::Current();
    Module::UI::UiWiring* windows = &ui;
    views.unlockMenuBehind = [windows](int holderMenu, int heldMenu) {
        if (const auto module = ModuleOfMenu(windows->Menus(), holderMenu))
            module->RemoveLocalLockTargetModuleByMenu(*windows->Menus()->MenuConfigSet(), heldMenu);
    };
    views.loadText = [assets](const std::string& name, std::function<void(const std::string&)> done) {
        // done is called here too, so the caller gets an answer even without an asset manager; an
        // asset that is not text also gives an empty string.
        if (!assets) return done(std::string());
        assets->Load(name, false, [done](const std::string&, const Engine::AssetPtr& asset) {
            const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
            done(text ? text->text() : std::string());
        });
    };
    views.now = [] { return static_cast<float>(Engine::Time::GameTime()); };
    views.showSysmsg = ShowSysmsg;
    views.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    // The account is taken from the service once, at plug time, so service.userData must already
    // be set; otherwise both counts below stay 0.
    const std::weak_ptr<Core::UserData> user = service.userData;
    // The row is chosen at each call from the current VIP level, so a new level counts at once; a
    // missing service, account or row gives 0.
    views.maxCanBuyCount = [vip, user] {
        const auto vips = vip.lock();
        const auto account = user.lock();
        const Module::Vip::VipConfig* row =
            vips && account ? vips->GetVIPConfig(account->Account.vip) : nullptr;
        return row ? row->dungeonEliteBuyCount() : 0;
    };
    views.legendBossBuyCount = [vip, user] {
        const auto vips = vip.lock();
        const auto account = user.lock();
        const Module::Vip::VipConfig* row =
            vips && account ? vips->GetVIPConfig(account->Account.vip) : nullptr;
        return row ? row->LegendBossBuyCount() : 0;
    };
}

// The guide's, the quests', the item sources' and the home city's questions about
// campaign levels.
void PlugAnswers(Module::ImperialCity::ImperialCityService* city) {
    auto& guide = Module::NewbieGuide::GuidePorts::Current();
    guide.dungeonLevelPassed = [](int levelId) {
        return Dungeon::DungeonService::instance &&
               Dungeon::DungeonService::instance->CheckDungeonLevelPass(levelId);
    };
    guide.dungeonChapterPassed = [](int chapterId, int grade) {
        return Dungeon::DungeonService::instance &&
               Dungeon::DungeonService::instance->CheckDungeonChapterPass(chapterId, grade);
    };
    auto& quests = Module::Activity::QuestPorts::Current();
    // Not a plain question: a closed chapter, or no service at all, also shows message 213, so
    // each call that answers false puts up a message.
    quests.checkDungeonChapterOpen = [](int levelId) {
        const bool open = Dungeon::DungeonService::instance &&
                          Dungeon::DungeonService::instance->CheckDungeonChapterOpen(levelId);
        if (!open) Module::Sysmsg::SysmsgManager::Execute(kChapterClosedMessage);
        return open;
    };
    quests.openSpecifyDungeonLevel = [](int levelId) {
        if (Dungeon::DungeonService::instance)
            Dungeon::DungeonService::instance->OpenSpecifyDungeonLevel(levelId);
    };
    auto& sources = Module::Inventory::ItemSourcePorts::Current();
    sources.dungeonLevelOpen = [](int levelId) {
        return Dungeon::DungeonService::instance &&
               Dungeon::DungeonService::instance->CheckDungeonLevelOpen(levelId);
    };
    sources.openDungeonLevel = [](int levelId) {
        if (Dungeon::DungeonService::instance)
            Dungeon::DungeonService::instance->OpenSpecifyDungeonLevel(levelId);
    };
    // The city may be null, and then its question stays unplugged. A level exists when the service
    // has a configuration for it, whether or not it is open.
    if (city)
        city->dungeonLevelExists = [](std::int32_t levelId) {
            return Dungeon::DungeonService::instance &&
                   Dungeon::DungeonService::instance->LevelConfig(levelId);
        };
}

} // namespace

void RegisterPveParts() {
    Core::ConfigManager::AddRegistrar(&Dungeon::RegisterDungeonTables);
    Dungeon::RegisterDungeonTemplateComponents();
}

void PlugPve(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
             Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<Dungeon::DungeonService>();
    // The service gets a raw pointer with no share in the battle manager, so it relies on the
    // binder to keep that single alive.
    service->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    PlugServicePorts(*service, ui);
    PlugViewPorts(*service, ui, assets, binder.GetOrBindSingle<Module::Vip::VipService>());
    PlugAnswers(city);
}

} // namespace Vek::App
