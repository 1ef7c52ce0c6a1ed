/*
 * Connects the cart service, its windows and the daily board to the rest of the client through
 * callbacks, then adds a reconnect step and a game-start listener. The callbacks hold the cart
 * service, the user data and the battle manager weakly, so a port left in place doesn't keep them
 * alive; once the object is gone they answer zero, false or do nothing. The item factory, hero
 * roster, VIP service and menu manager are looked up at each call, so they may appear after the
 * plugging. The UI wiring is held as a plain pointer and must outlive the ports that use it.
 */
#include "CartWiring.h"

#include "SysmsgPorts.h"
#include "activities/daily/DailyPorts.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "guide/data/DataManager.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/cart/view/CartWindows.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Cart = Module::Cart;
using Module::Inventory::ItemFactory;

void PlugService(Cart::CartService& service, Module::UI::UiWiring* windows,
                 const std::weak_ptr<Core::UserData>& user) {
    Cart::CartPorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The item-get window waits in the manager's cache while a battle holds the window lock.
    ports.openReward = [windows](std::string title, std::string info, std::vector<std::uint64_t> words) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // The fill step may run long after this port has returned, so it owns its title, text and
        // item words instead of referring to the caller's.
        menus->OpenMenuCache(Module::Inventory::ItemGetView::kMenuId,
                             [title = std::move(title), info = std::move(info),
                              words = std::move(words)](Module::UI::Window& window) {
                                 auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                                 ItemFactory* factory = ItemFactory::instance;
                                 // With another window class or no item factory, the window keeps
                                 // the content it opened with.
                                 if (!view || !factory) return;
                                 std::vector<Module::Inventory::ItemPtr> items;
                                 // Each word adds one entry in the given order; equal words aren't
                                 // merged, so two of them give two entries.
                                 for (const std::uint64_t word : words)
                                     items.push_back(factory->MakeItem(word));
                                 view->CustomTitle(title);
                                 view->CustomInfo(info);
                                 view->UpdateViewList(std::move(items));
                             });
    };
    ports.ownBattlePoints = [] {
        Module::Hero::UserHeroData* heroes = Module::Hero::UserHeroData::instance;
        return heroes ? heroes->TotalBattlePoints() : std::uint64_t{0};
    };
    ports.vipCartFirstQuality = [user] {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        // The account's VIP level is read at each call, so a level gained later counts at once.
        // Without the service, the user or a row for the level, the answer is 0.
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        return row ? row->cartFirstQualityId() : 0;
    };
    ports.dailyBoard = [] { Core::DataManager::dailyUpDate.Dispatch(Core::DailyModel::DailyState::carry); };
    ports.itemName = [](int id) {
        ItemFactory* factory = ItemFactory::instance;
        // An item with count 1 is made just to read its name; if none can be made, the id itself
        // is shown, so 305 becomes "305".
        const auto item = factory ? factory->MakeItem(id, 1) : nullptr;
        return item ? item->Name() : std::to_string(id);
    };
}

void PlugWindow(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows,
                const std::weak_ptr<Core::UserData>& user) {
    // A reference to the shared current ports: the assignments below take effect for whoever reads
    // them, with no step to put them back.
    Cart::CartViewPorts& views = Cart::CartViewPorts::Current();
    views.showSysmsg = ShowSysmsg;
    views.confirm = AskSysmsg;
    views.gold = [user] {
        const auto known = user.lock();
        return known ? known->Account.gold : std::int64_t{0};
    };
    views.openMenuWith = [windows](int menu, std::vector<std::any> parameters) {
        // The parameters move into a shared list that the menu manager receives; without a manager
        // the request is dropped.
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    // The battle manager is bound while plugging, not at the first replay, and the callback keeps
    // only a weak pointer to it.
    views.playReplay = [battles = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())](
                           std::uint32_t replayId) {
        if (const auto manager = battles.lock()) manager->SendReplayRequest(replayId);
    };
    views.makeItem = [](int id, int count) -> std::shared_ptr<Module::CommonUI::Item> {
        ItemFactory* factory = ItemFactory::instance;
        return factory ? factory->MakeItem(id, count) : nullptr;
    };
    views.notchedScreen = [] { return Core::ScreenManager::IsIPhoneX(); };
}

void PlugDailyBoard(const std::weak_ptr<Cart::CartService>& weak) {
    Module::Activity::DailyPorts& daily = Module::Activity::DailyPorts::Current();
    daily.cartRunning = [weak] {
        // Only the Inited state counts as running; a service that exists but is still loading
        // answers false.
        const auto service = weak.lock();
        return service && service->Status() == Core::InitState::Inited;
    };
    daily.cartsLeft = [weak] {
        const auto service = weak.lock();
        return service ? static_cast<int>(service->Model().leftCart) : 0;
    };
    daily.robsLeft = [weak] {
        const auto service = weak.lock();
        return service ? static_cast<int>(service->Model().leftRob) : 0;
    };
}

} // namespace

void RegisterCartParts() { Cart::RegisterCartTemplateComponents(); }

void PlugCart(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<Cart::CartService>();
    // A time manager that is already set stays, so plugging again doesn't replace it.
    if (!service->timeManager) service->timeManager = time;
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    PlugService(*service, &ui, user);
    PlugWindow(binder, &ui, user);
    const std::weak_ptr<Cart::CartService> weak = service;
    PlugDailyBoard(weak);
    // The reconnect step is added only if the plugged recover port is a RecoverService; with
    // another kind, or none, the rest of the plugging still goes ahead.
    if (auto recover =
            std::dynamic_pointer_cast<Core::RecoverService>(Core::FlowServices::Current().recover.Plugged()))
        recover->SetModel(Core::RecoverService::Cart, [weak] {
            // Passes on what Sync answers; a service that has gone answers false.
            const auto carts = weak.lock();
            return carts && carts->Sync();
        });
    // The service's events are added when the game start signal fires, not while plugging. Each
    // PlugCart call adds another listener.
    binder.GetOrBindSingle<Core::GameStartSignal>()->AddListener([weak] {
        if (const auto carts = weak.lock()) carts->AddEvent();
    });
}

} // namespace Vek::App
