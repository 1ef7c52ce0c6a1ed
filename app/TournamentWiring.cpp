/*
 * Creates the services of both tournaments and fills the function ports through which they and
 * their windows reach the rest of the client. PlugTournament wires the first service, then its
 * windows, then the second tournament, and both services get their menu steps from one shared
 * helper. The closures keep raw pointers to the UI wiring, the config and the time manager, so
 * those must outlive the last port call. The services themselves are captured weakly and looked up
 * on each call.
 */
#include "TournamentWiring.h"
#include "CityStructurePorts.h"

#include "SysmsgPorts.h"
#include "activities/schedule/ActControlService.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "core/TimeSignal.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UICamera.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/GlobalPVPRewardConfig.h"
#include "proto/GlobalPVPRuleConfig.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournament/view/TournamentViews.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExEntryView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "pvp/tournamentex/view/TournamentExViews.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::App {
namespace {

namespace NW = Module::NationWar;

// The table is fetched anew on each call and the values are copied out, so the caller's list does
// not depend on the table's lifetime. With no config the constants are built over a null table.
std::vector<int> ConstantInts(Core::ConfigManager* config, int id) {
    const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const Core::ConstVars constants(table.get());
    const auto values = constants.GetIntValues(id);
    return std::vector<int>(values.begin(), values.end());
}

// Both tournaments take the same window steps.
template <class Ports>
void PlugWindows(Ports& ports, Module::UI::UiWiring* windows) {
    // The menu manager is asked for inside each closure instead of being captured, so a port
    // plugged while there is none starts working once there is one. Until then the question
    // answers false and the opening steps do nothing.
    ports.menuOpen = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menu);
    };
    ports.menuVisible = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuVisible(menu);
    };
    // Answers 0 both when there is no menu manager and when the menu has no row, so callers treat
    // 0 as no module.
    const auto moduleOf = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menu) : nullptr;
        return row ? row->moduleId : 0;
    };
    // For a menu whose row says module 7 this is true only if the module manager holds a record
    // for 7. A row with module 0 gives false without asking it.
    ports.menuModuleExists = [windows, moduleOf](int menu) {
        const int module = moduleOf(menu);
        return module != 0 && windows->Modules().GetModuleVo(module) != nullptr;
    };
    ports.removeMenuModule = [windows, moduleOf](int menu) {
        windows->Modules().RemoveModuleVo(moduleOf(menu));
    };
    // An empty list takes the overload without parameters, so the window gets no list at all
    // instead of an empty one. Otherwise the values are moved into a shared list that can live
    // until the cached opening takes place.
    ports.openMenuCache = [windows](int menu, std::vector<std::any> parameters) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        if (parameters.empty())
            menus->OpenMenuCache(menu);
        else
            menus->OpenMenuCache(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
}

// The second tournament's service follows the pause and the recover for the client's life.
void FollowPauseAndRecover(Core::TimeManager* time, const std::weak_ptr<NW::GlobalPVPExService>& weak) {
    // The listeners capture the service weakly and are not removed here, so one that fires after
    // the service is gone finds nothing to lock and does nothing. Calling this again would add
    // further listeners.
    if (time) {
        time->gamePauseSignal.AddListener([weak](bool paused) {
            if (const auto service = weak.lock()) service->OnGamePause(paused);
        });
    }
    // This signal is static and does not belong to the time manager, so it is followed even when
    // `time` is null.
    Core::TimeSignal::gameRecoverSignal.AddListener([weak] {
        if (const auto service = weak.lock()) service->OnGameRecover();
    });
}

// Copies the texts row by row in the table's order, so the windows need not hold the table. The
// result is empty when the config or the table is absent.
std::vector<NW::GlobalPVPRuleRow> TournamentRuleRows(Core::ConfigManager* config) {
    std::vector<NW::GlobalPVPRuleRow> rows;
    const auto table = config ? config->GetConfig<std::uint32_t, Core::PB::GlobalPVPRuleConfig>() : nullptr;
    if (table)
        for (const Core::PB::GlobalPVPRuleConfig& row : table->Values())
            rows.push_back({row.name(), row.description(), row.step1Description(), row.step2Description(),
                            row.step3Description()});
    return rows;
}

// Each pointer is made with shared_ptr's aliasing constructor: it points at one row but shares
// ownership of the whole table. No row is copied, and a window that keeps a single row keeps the
// table in memory with it.
std::vector<std::shared_ptr<const Core::PB::GlobalPVPRewardConfig>> RewardRows(Core::ConfigManager* config) {
    std::vector<std::shared_ptr<const Core::PB::GlobalPVPRewardConfig>> rows;
    const auto table = config ? config->GetConfig<std::uint32_t, Core::PB::GlobalPVPRewardConfig>() : nullptr;
    if (table)
        for (const Core::PB::GlobalPVPRewardConfig& row : table->Values())
            rows.emplace_back(table, &row); // the rows live as long as their table
    return rows;
}

void LoadPicture(const std::string& name, std::function<void(std::shared_ptr<Engine::Texture2D>)> loaded) {
    Module::CommonUI::LoadWidgetAsset(
        name, false, [loaded = std::move(loaded)](const std::string&, const Engine::AssetPtr& object) {
            // A null object and an asset that is not a texture both end as a null cast, so
            // `loaded` is still called, with a null picture. Callers have to accept null.
            const auto* picture = dynamic_cast<const Engine::TextureAsset*>(object.get());
            loaded(picture ? picture->texture() : nullptr);
        });
}

void PlugViews(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows, Core::ConfigManager* config,
               Core::TimeManager* time, const std::weak_ptr<NW::GlobalPVPService>& weak) {
    // These ports are one shared object that the windows read, not a member of the service, so
    // plugging again replaces the closures set before.
    NW::TournamentViewPorts& views = NW::TournamentViewPorts::Current();
    views.showSysmsg = ShowSysmsg;
    // The question's answer comes back through AskSysmsg, which runs the window's callback once.
    views.confirm = AskSysmsg;
    views.openMenuWith = [windows](int menu, std::vector<std::any> parameters) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        if (parameters.empty())
            menus->OpenMenu(menu);
        else
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    views.openMenuThen = [windows](int menu, std::function<void(Module::UI::Window&)> opened) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu, std::move(opened));
    };
    views.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    // The lock ends when the closure returns, so the raw pointer does not keep the service alive.
    // Use it at once and ask again next time, and expect null once the service is gone.
    views.service = [weak]() -> NW::GlobalPVPService* {
        const auto known = weak.lock();
        return known.get();
    };
    // The user data is looked up once, here, and kept weakly. The window receives a shared
    // pointer, which is null after the data has gone.
    views.userData = [user = std::weak_ptr(binder.GetOrBindSingle<Core::UserData>())] { return user.lock(); };
    views.now = [] { return Engine::Time::RealtimeSinceStartup(); };
    // Null when there is no 2D camera.
    views.camera2D = []() -> Engine::GameObject* {
        Engine::UICamera* camera = Module::UI::MUIRootModel::M2DCamera();
        return camera ? camera->GetGameObject() : nullptr;
    };
    views.notchedScreen = [] { return Core::ScreenManager::IsIPhoneX(); };
    // Rows are built on each request, so they reflect the table the config holds at that moment.
    views.ruleRows = [config] { return TournamentRuleRows(config); };
    views.rewardRows = [config] { return RewardRows(config); };
    views.loadPicture = LoadPicture;
    // The time stamp is cast to a whole 64-bit number; without a time manager the answer is 0.
    views.serverNow = [time] {
        return time ? static_cast<std::int64_t>(time->RealTimeStamp()) : std::int64_t{0};
    };
    // The ports outlive the client's services: holding the battle manager would keep it (and
    // the services its own-side steps hold) past the packet manager at exit.
    views.replayRequest =
        [battles = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())](std::uint32_t id) {
            if (const auto manager = battles.lock()) manager->SendReplayRequest(id);
        };
}

} // namespace

// Both services are registered as single instances under their own names, which lets the plug
// functions below and other users of the binder share one object of each.
void RegisterTournamentInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::GlobalPVPService>(registry, NW::GlobalPVPService::kName,
                                         Engine::InjectableInfo{.single = true, .autogen = true});
    Core::AddModel<NW::GlobalPVPExService>(registry, NW::GlobalPVPExService::kName,
                                           Engine::InjectableInfo{.single = true, .autogen = true});
}

void RegisterTournamentParts() {
    NW::RegisterTournamentTemplateComponents();
    NW::RegisterTournamentExTemplateComponents();
}

namespace {

// The second tournament: its service's ports and the pause and recover hooks.
void PlugTournamentEx(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                      Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city) {
    auto service = binder.GetOrBindSingle<NW::GlobalPVPExService>();
    // A time manager or battle manager that is already set is kept; only an empty field is filled
    // here.
    if (!service->timeManager) service->timeManager = time;
    if (!service->battleManager)
        service->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    // The ports live inside the service, so their closures must not hold a shared pointer to it,
    // or it would own itself and never be freed.
    NW::GlobalPVPExPorts& ports = service->ports;
    ports.constant = [config](int id) { return ConstantInts(config, id); };
    // The text is copied before the table pointer is released at the end of the call. An id with
    // no text gives an empty string, so callers cannot tell a missing constant from an empty one.
    ports.constantText = [config](int id) {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const std::string* text = Core::ConstVars(table.get()).GetStringValue(id);
        return text ? *text : std::string();
    };
    // The factory is read from its static pointer on each call, and the result is null while there
    // is none.
    ports.makeItem = [](std::uint64_t word) -> std::shared_ptr<Module::Inventory::Item> {
        Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        return factory ? factory->MakeItem(word) : nullptr;
    };
    // The title and the items cannot be set yet, because the window may open later from the cache.
    // They travel in the callback and are applied once the window exists, title first and then the
    // list.
    ports.showItems = [windows = &ui](int titleText,
                                      std::vector<std::shared_ptr<Module::Inventory::Item>> items) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        menus->OpenMenuCache(Module::Inventory::ItemGetView::kMenuId,
                             [titleText, list = std::move(items)](Module::UI::Window& window) {
                                 // The callback receives the base window type, so the cast checks
                                 // that it really is the item window before touching it.
                                 auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                                 if (!view) return;
                                 view->CustomTitle(Utils::Localized::Instance().Replace(titleText));
                                 view->UpdateViewList(list);
                             });
    };
    PlugWindows(ports, &ui);
    PlugCityStructurePorts(binder, ports, city);
    // The closures below take this weak copy, so neither the view ports nor the signal listeners
    // extend the service's life.
    const std::weak_ptr<NW::GlobalPVPExService> weak = service;
    FollowPauseAndRecover(time, weak);
    NW::GlobalPVPExViewPorts& entry = NW::GlobalPVPExViewPorts::Current();
    entry.service = [weak]() -> NW::GlobalPVPExService* { return weak.lock().get(); };
    entry.actControlService = []() -> Module::Activity::ActControlService* {
        return Module::Activity::ActControlService::instance;
    };
    // Answers 0 when the service or its user data is missing, so 0 does not prove that the account
    // was read.
    entry.ownSex = [weak] {
        const auto known = weak.lock();
        return known && known->userData ? static_cast<int>(known->userData->Account.sex) : 0;
    };
    entry.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The closures copy this pointer, so the UI wiring must stay in place as long as the entry
    // ports can be called.
    Module::UI::UiWiring* windows = &ui;
    entry.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    // The number is wrapped as a list of one: parameter 3 arrives as a list whose only element is
    // an std::any holding the int 3. The window must cast it back to int exactly, since any_cast
    // does not convert.
    entry.openMenuWith = [windows](int menu, int parameter) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(1, std::any(parameter)));
    };
    // An empty list is passed on as an empty list here, unlike in the first tournament's
    // openMenuWith, which then opens the menu without parameters.
    entry.openMenuWithAll = [windows](int menu, std::vector<std::any> parameters) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menu, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    entry.notchedScreen = [] { return Core::ScreenManager::IsIPhoneX(); };
    entry.openRule = [](int rule) { Module::Rule::RuleManager::OpenRule(rule); };
    entry.now = [] { return Engine::Time::RealtimeSinceStartup(); };
}

} // namespace

void PlugTournament(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                    Core::TimeManager* time, Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // The binder hands back the existing service or binds one, so the ports below are set on the
    // same object that other users of the binder get.
    auto service = binder.GetOrBindSingle<NW::GlobalPVPService>();
    if (!service->timeManager) service->timeManager = time;
    // The service keeps only a raw pointer; the shared one returned by the binder is released at
    // the end of this statement.
    if (!service->battleManager)
        service->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    NW::GlobalPVPPorts& ports = service->ports;
    ports.constant = [config](int id) { return ConstantInts(config, id); };
    ports.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.makeItem = [](std::uint64_t word) -> std::shared_ptr<Module::Inventory::Item> {
        Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        return factory ? factory->MakeItem(word) : nullptr;
    };
    PlugWindows(ports, &ui);
    PlugCityStructurePorts(binder, ports, city);
    // Made from the shared pointer above, for the window ports that outlive this call.
    const std::weak_ptr<NW::GlobalPVPService> weak = service;
    PlugViews(binder, &ui, config, time, weak);
    // The second tournament gets the same managers and city, but has its own service, ports and
    // listeners.
    PlugTournamentEx(binder, ui, config, time, city);
}

} // namespace Vek::App
