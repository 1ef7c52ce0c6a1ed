/*
 * Connects the three boss modes and the dragon hunt to the rest of the client by filling their
 * port structures with small callbacks. PlugPveBosses takes the services from the injection
 * binder, hands the three bosses the battle manager and passes each mode to its own helper. The
 * callbacks look up the window manager, item factory, VIP row and account at the moment they run,
 * so an absent part gives zero, null or no action. Some ports belong to a service; others are
 * shared through Current(), and a later plug overwrites them.
 */
#include "PveBossWiring.h"
#include "SysmsgPorts.h"

#include "activities/daily/DailyPorts.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "guide/data/DataManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroTableRows.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemModel.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "pve/bosses/BossTables.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bosses/GemBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/BossViews.h"
#include "pve/bossesview/EquipBossPanel.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "pve/dragonhuntview/DragonHuntViews.h"
#include "pve/herosoul/HSDupModel.h"
#include "pve/herosoulview/HSDupViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"

namespace Vek::App {
namespace {

namespace GemBoss = Module::GemBoss;
namespace EquipBoss = Module::EquipBoss;
namespace DragonHunt = Module::DragonHunt;
namespace HeroSoulDup = Module::HeroSoulDup;
using Module::Inventory::ItemPtr;
using DailyState = Core::DailyModel::DailyState;

constexpr int kItemGetTitleText = 129;

ItemPtr MakeItem(std::uint64_t word) {
    auto* factory = Module::Inventory::ItemFactory::instance.get();
    return factory ? factory->MakeItem(word) : nullptr;
}

// The item-get window titled with text 129; while a battle holds the window lock it
// waits in the manager's cache.
std::function<void(std::vector<ItemPtr>)> OpenItemGet(Module::UI::UiWiring* windows) {
    // Only the pointer to the wiring is captured, and Menus() is asked when the port is called;
    // the wiring must therefore outlive the ports. Without a window manager the items are dropped
    // and no window opens.
    return [windows](std::vector<ItemPtr> items) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // The list is moved into the callback because the window may be made long after this call
        // has returned.
        menus->OpenMenuCache(Module::Inventory::ItemGetView::kMenuId,
                             [list = std::move(items)](Module::UI::Window& window) {
                                 auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                                 if (!view) return;
                                 view->CustomTitle(Utils::Localized::Instance().Replace(kItemGetTitleText));
                                 view->UpdateViewList(list);
                             });
    };
}

// The VIP row of the account's VIP level, or null before the account exists.
const Module::Vip::VipConfig* VipRow(const std::weak_ptr<Core::UserData>& user) {
    Module::Vip::VipService* vip = Module::Vip::VipService::instance;
    const auto known = user.lock();
    return vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
}

void PlugGemBoss(GemBoss::GemBossService& service, Module::UI::UiWiring* windows) {
    service.ports.makeItem = &MakeItem;
    service.ports.openItemGet = OpenItemGet(windows);
    service.ports.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
}

void PlugEquipBoss(EquipBoss::EquipBossService& service, Module::UI::UiWiring* windows,
                   const std::weak_ptr<Core::UserData>& user) {
    service.ports.makeItem = &MakeItem;
    service.ports.openItemGet = OpenItemGet(windows);
    // The row is read at each call, so a VIP level gained during play counts without plugging
    // again.
    service.ports.vipFightCount = [user] {
        const auto* row = VipRow(user);
        return row ? row->equipBossFightCount() : 0;
    };
}

void PlugDragonHunt(DragonHunt::DragonHuntService& service, Engine::InjectionBinder& binder,
                    Module::ImperialCity::ImperialCityService* city,
                    const std::weak_ptr<Core::UserData>& user) {
    DragonHunt::DragonHuntPorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.makeItem = &MakeItem;
    // The model is held weakly so that the port does not keep it alive. The call is made for the
    // effect of GetItemOrMake alone, and its result is dropped.
    ports.touchItem = [items =
                           std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::ItemModel>())](int id) {
        if (const auto model = items.lock()) model->GetItemOrMake(id);
    };
    ports.vipBuyCount = [user] {
        const auto* row = VipRow(user);
        return row ? row->dragonHuntVipCount() : 0;
    };
    // Without a city the port is left as it was. The raw pointer is captured, so the city must
    // live as long as the service can call this port.
    if (city)
        ports.cityBubble = [city](int structure, int menu, const std::string& sprite, int priority) {
            city->SetStructureBubble(structure, menu, sprite, priority);
        };
}

void PlugDragonHuntWindows(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows) {
    // These ports are one shared set for the dragon hunt's windows, not a member of the service,
    // which is why this step needs no DragonHuntService.
    DragonHunt::DragonHuntViewPorts& views = DragonHunt::DragonHuntViewPorts::Current();
    views.confirm = AskSysmsg;
    views.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    views.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    views.itemCount = [items =
                           std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::ItemModel>())](int id) {
        const auto model = items.lock();
        const auto item = model ? model->GetItemOrMake(id) : nullptr;
        return item ? item->Count() : std::int64_t{0};
    };
}

// The daily board reads the bosses' counts and refreshes their cards on the modes' signals.
void PlugDailyBoard(const std::shared_ptr<GemBoss::GemBossService>& gem,
                    const std::shared_ptr<EquipBoss::EquipBossService>& equip,
                    const std::shared_ptr<HeroSoulDup::HSDupModel>& heroSoul) {
    Module::Activity::DailyPorts& ports = Module::Activity::DailyPorts::Current();
    // The count ports lock a weak reference for the length of one call: the board can ask at any
    // time, even after the service is gone, and then gets 0.
    ports.gemMaxCanFightCount = [weak = std::weak_ptr(gem)] {
        const auto service = weak.lock();
        return service ? service->GetMaxCanFightCount() : 0;
    };
    ports.gemPassFightCount = [weak = std::weak_ptr(gem)] {
        const auto service = weak.lock();
        return service ? service->GetPassFightCount() : 0;
    };
    ports.equipBossLeft = [weak = std::weak_ptr(equip)] {
        const auto service = weak.lock();
        return service ? service->LeftFightCount() : 0;
    };
    ports.equipBossMax = [weak = std::weak_ptr(equip)] {
        const auto service = weak.lock();
        return service ? service->MaxFightCount() : 0;
    };
    // No boss gives an empty answer, which the board can tell from a boss whose bossHart is 0.
    ports.heroSoulBossHart = [weak = std::weak_ptr(heroSoul)]() -> std::optional<float> {
        const auto model = weak.lock();
        if (!model || !model->boss) return std::nullopt;
        return model->bossHart;
    };
    // Process-wide signals: the board's refresh is added once for the program.
    static const bool refreshes = [] {
        // The listeners capture nothing and only pass on which card changed, so they stay valid
        // when a later plug replaces the count ports with those of new services.
        GemBoss::GemBossSignal::fightCountChange.AddListener(
            [] { Core::DataManager::dailyUpDate.Dispatch(DailyState::gem); });
        EquipBoss::EquipBossSignal::equipBossLeftCountChangeSignal.AddListener(
            [] { Core::DataManager::dailyUpDate.Dispatch(DailyState::equipBoss); });
        return true;
    }();
    (void)refreshes;
}

// The battle reward window of the last hero-soul battle, and the boss names of its windows.
void PlugHeroSoul(HeroSoulDup::HSDupModel& model, Module::UI::UiWiring* windows,
                  Core::ConfigManager* config) {
    model.ports.openRewardView = [windows](std::function<void(bool, HeroSoulDup::IHSDRewardView*)> done) {
        Module::UI::MenuManager* menus = windows->Menus();
        // The caller is told at once when there is no window manager; otherwise done runs only
        // when the window cache hands over the window.
        if (!menus) return done(false, nullptr);
        // done gets true whenever a window arrives, but the pointer is null if that window is not
        // an HSDRewardView, so a receiver has to test the pointer as well.
        menus->OpenMenuCache(HeroSoulDup::HSDRewardView::kMenuId, [done](Module::UI::Window& window) {
            done(true, dynamic_cast<HeroSoulDup::HSDRewardView*>(&window));
        });
    };
    // Looks the table up on each call, so rows loaded after the plug are found; an unknown hero or
    // an absent table gives an empty name.
    const auto heroName = [config](int heroId) {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::HeroConfig>() : nullptr;
        const Core::PB::HeroConfig* row = table ? (*table)[heroId] : nullptr;
        return row ? row->name() : std::string();
    };
    HeroSoulDup::HSDupViewPorts::Current().heroName = heroName;
    // Takes the name from the hero that the hero manager holds, not from the table. An empty
    // optional means there is no such hero, which differs from a hero with an empty name.
    HeroSoulDup::HSDupViewPorts::Current().ownedHeroName = [](int heroId) -> std::optional<std::string> {
        const std::shared_ptr<Module::Hero::HeroInfo> hero = Module::Hero::HeroManager::getHero(heroId);
        if (!hero) return std::nullopt;
        return hero->config.name();
    };
}

} // namespace

void RegisterPveBossParts() {
    Core::ConfigManager::AddRegistrar(&Module::RegisterBossTables);
    Core::ConfigManager::AddRegistrar(&DragonHunt::RegisterDragonHuntTables);
    Core::ConfigManager::AddRegistrar(&HeroSoulDup::RegisterHSDupTables);
    GemBoss::RegisterBossTemplateComponents();
    EquipBoss::RegisterEquipBossTemplateComponents();
    HeroSoulDup::RegisterHSDupTemplateComponents();
    DragonHunt::RegisterDragonHuntTemplateComponents();
}

void PlugPveBosses(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                   Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Module::UI::UiWiring* windows = &ui;
    // Kept weakly so that the stored callbacks do not hold the account. This works only while the
    // binder keeps its singles: the shared pointer returned here dies at the end of the statement,
    // as does the one behind battles on the next line.
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    auto* battles = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    auto gem = binder.GetOrBindSingle<GemBoss::GemBossService>();
    gem->battleManager = battles;
    PlugGemBoss(*gem, windows);
    auto equip = binder.GetOrBindSingle<EquipBoss::EquipBossService>();
    equip->battleManager = battles;
    PlugEquipBoss(*equip, windows, user);
    auto heroSoul = binder.GetOrBindSingle<HeroSoulDup::HSDupModel>();
    heroSoul->battleManager = battles;
    // The config manager goes in as a raw pointer that ends up in the shared heroName port, so it
    // must outlive the use of that port.
    PlugHeroSoul(*heroSoul, windows, binder.GetOrBindSingle<Core::ConfigManager>().get());
    PlugDragonHunt(*binder.GetOrBindSingle<DragonHunt::DragonHuntService>(), binder, city, user);
    PlugDragonHuntWindows(binder, windows);
    PlugDailyBoard(gem, equip, heroSoul);
    // While the account cannot be locked, the boss windows see lord level 0.
    GemBoss::BossViewPorts::Current().lordLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
}

} // namespace Vek::App
