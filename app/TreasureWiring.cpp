/*
 * Connects the treasure service to the account, items, menus and heroes, and lets scripts send its
 * requests. PlugTreasure fills the service's fields and ports, then the shared window ports, and
 * last installs hooks in the hero, city and other-player code that lead back to the service. Those
 * hooks hold it weakly and do nothing once it is gone. RegisterTreasureParts adds the tables, the
 * template components and four script actions, each of which finds the service only when it runs.
 */
#include "TreasureWiring.h"

#include "ItemDetailWiring.h"
#include "ScriptActions.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroService.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/treasureview/PreciousViewRegistration.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/cityview/CityFeaturePorts.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

void PlugPorts(Engine::InjectionBinder& binder, Module::PreciousService& service, Module::UI::UiWiring* ui) {
    Module::PreciousPorts& ports = service.ports;
    // Without user data the port is left unset; if the data goes away later, the level reads as 0.
    if (auto user = binder.GetOrBindSingle<Core::UserData>())
        ports.accountLevel = [user = std::weak_ptr(user)] {
            const auto held = user.lock();
            return held ? held->Account.level : 0;
        };
    // Looks the item up through GetItemOrMake, so asking about an id the player does not hold can
    // still return an item, whose count is then used. Without a model or an item the answer is 0.
    ports.heldCount = [items = std::weak_ptr(binder.GetInstance<Module::Inventory::ItemModel>())](int id) {
        const auto model = items.lock();
        const auto item = model ? model->GetItemOrMake(id) : nullptr;
        return item ? static_cast<int>(item->Count()) : 0;
    };
    ports.checkMenuOpen = [ui](int menuId) {
        Module::UI::MenuManager* menus = ui->Menus();
        return menus && menus->CheckMenuOpen(menuId, true);
    };
    ports.openMenu = [ui](int menuId) {
        if (Module::UI::MenuManager* menus = ui->Menus()) menus->OpenMenu(menuId);
    };
    ports.openMenuByVO = [ui](Module::UI::MenuChangeVOPtr request) {
        if (Module::UI::MenuManager* menus = ui->Menus()) menus->OpenMenuByVO(std::move(request));
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
}

// The treasure windows' ports: the window manager, system messages, the gold, items and
// the pointer.
void PlugWindows(Engine::InjectionBinder& binder, Module::UI::UiWiring* ui) {
    // The windows share this one object, so plugging again replaces the earlier closures.
    Module::PreciousViewPorts& views = Module::PreciousViewPorts::Current();
    views.openMenu = [ui](int menuId, Module::UI::Parameters parameters) {
        Module::UI::MenuManager* menus = ui->Menus();
        if (!menus) return;
        // Null parameters take the plain overload, so the window is opened without any.
        if (parameters)
            menus->OpenMenu(menuId, std::move(parameters));
        else
            menus->OpenMenu(menuId);
    };
    views.closeMenu = [ui](int menuId) {
        if (Module::UI::MenuManager* menus = ui->Menus()) menus->CloseMenu(menuId);
    };
    // One port serves both messages and questions. An empty `confirm` shows a plain message;
    // otherwise it runs when the question is answered, whatever number the answer carries.
    views.message = [](int id, std::vector<std::string> args, std::function<void()> confirm) {
        Module::Sysmsg::SysmsgManager::Args formatted(args.begin(), args.end());
        if (!confirm) return Module::Sysmsg::SysmsgManager::Execute(id, std::move(formatted));
        Module::Sysmsg::SysmsgManager::Execute(
            id, [ok = std::move(confirm)](int) { ok(); }, std::move(formatted));
    };
    views.now = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // Gold stays a 64-bit number all the way, and reads as 0 once the user data is gone.
    views.gold = [user] {
        const auto held = user.lock();
        return held ? held->Account.gold : std::int64_t{0};
    };
    // An empty name means that the model or the item is missing, or that the item has no asset
    // name.
    views.itemImage = [items =
                           std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::ItemModel>())](int id) {
        const auto model = items.lock();
        const auto item = model ? model->GetItemOrMake(id) : nullptr;
        return item ? item->AssetName() : std::string();
    };
    // A slot's material goes in from the detail window's pay button.
    views.openItemDetail = [ui](int itemId, int count, std::string caption, std::function<void()> pay) {
        if (Module::UI::MenuManager* menus = ui->Menus())
            OpenItemDetail(*menus, itemId, count, std::move(caption), std::move(pay));
    };
    // The template source also reports the name, which is dropped here, and the object is passed
    // on as it comes.
    views.loadEffect = [ui](const std::string& name, std::function<void(Engine::GameObject*)> done) {
        ui->Templates().Load(
            name, [done = std::move(done)](const std::string&, Engine::GameObject* loaded) { done(loaded); });
    };
    views.lastTouch = [] { return Engine::UICamera::lastEventPosition(); };
    views.viewWidth = [] { return static_cast<float>(Engine::UIRoot::ScreenSize().x); };
    // The first UI root sets the scale for all windows. With no root the factor is 1, which leaves
    // sizes unchanged.
    views.pixelAdjustment = [] {
        const auto& roots = Engine::UIRoot::list();
        return roots.empty() ? 1.f : roots.front()->pixelSizeAdjustment();
    };
    // A raw pointer to the binder's signal, so the windows do not own it.
    views.itemChange = binder.GetOrBindSingle<Module::Inventory::OmniItemChangeSiganl>().get();
}

} // namespace

void RegisterTreasureParts() {
    Core::ConfigManager::AddRegistrar(&Module::RegisterPreciousTables);
    Module::RegisterPreciousTemplateComponents();
    using Send = void (Module::PreciousService::*)(std::uint32_t, std::uint32_t, std::uint32_t);
    // The four requests take the same three numbers, so one table of member pointers replaces four
    // handlers. A new request with this signature needs only a row here.
    constexpr struct {
        const char* name;
        Send send;
    } kRequests[] = {{"precious-put", &Module::PreciousService::SendPut},
                     {"precious-forge", &Module::PreciousService::SendForge},
                     {"precious-upgrade", &Module::PreciousService::SendUpgrade},
                     {"precious-recast", &Module::PreciousService::SendRecast}};
    for (const auto& request : kRequests)
        ScriptActions::Shared().Add(
            request.name, 3,
            [send = request.send](Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
                // Checked on each run, since a script may act before the service is ready. The
                // action reports false and sends nothing if the service is missing or not
                // initialised, or if the first number is not one of the player's own heroes. With
                // 5, 1 and 2, "precious-put" checks hero 5 and then calls SendPut(5, 1, 2).
                auto service = context.injectionBinder().GetInstance<Module::PreciousService>();
                if (!service || service->Status() != Core::InitState::Inited ||
                    !service->GetMyHeroInfo(numbers[0]))
                    return false;
                (service.get()->*send)(numbers[0], numbers[1], numbers[2]);
                // True says that the request was handed to the service, not that it was answered.
                return true;
            });
}

void PlugTreasure(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::OptionFeatures* cityOptions) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<Module::PreciousService>();
    // These fields are read once here, so the service gets the packet manager and hero data that
    // exist when PlugTreasure runs.
    service->packetManager = Core::PacketManager::Instance();
    service->userLevelChange = binder.GetOrBindSingle<Core::UserLevelChangeSignal>();
    service->userHeroData = Module::Hero::UserHeroData::instance;
    PlugPorts(binder, *service, &ui);
    PlugWindows(binder, &ui);
    // The hooks below sit in objects that may outlive the service, so they take this weak pointer
    // and lock it on each call.
    const std::weak_ptr<Module::PreciousService> weak = service;
    // The hero service recomputes an own hero's treasure attributes after its treasure fields.
    if (auto heroes = binder.GetInstance<Module::Hero::HeroService>())
        heroes->ports.preciousChanged = [weak](Module::Hero::HeroInfo& hero) {
            if (const auto held = weak.lock()) held->PropCalculator(&hero);
        };
    // A red hero's forged treasures add their effects to its battle effects.
    Module::Hero::HeroInfo::forgedTreasureEffects = [weak](const Module::Hero::HeroInfo& hero,
                                                           std::vector<std::string>& effects) {
        // Adds to the caller's list without clearing it. Rows with an empty buff are skipped, so
        // no blank effect gets in, and a missing service or a null result adds nothing.
        const auto held = weak.lock();
        const auto rows = held ? held->GetActivatedForgeConfigs(&hero) : nullptr;
        if (!rows) return;
        for (const Module::PreciousForgeConfig* row : *rows)
            if (!row->buff().empty()) effects.push_back(row->buff());
    };
    // The city option passes no hero list, not another player, and level 0.
    if (cityOptions)
        cityOptions->openPrecious = [weak] {
            if (const auto held = weak.lock()) held->OpenPreciousView(nullptr, false, 0);
        };
    // Here the list belongs to the caller and is passed on by address, not copied, together with
    // the other player's flag and level.
    Module::OtherPlayer::OtherPlayerServices::Shared().openPrecious =
        [weak](const std::vector<Module::PreciousService::HeroPtr>& heroes, bool otherPlayer, int level) {
            if (const auto held = weak.lock()) held->OpenPreciousView(&heroes, otherPlayer, level);
        };
}

} // namespace Vek::App
