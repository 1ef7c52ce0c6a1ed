/*
 * Connects the nation-war map, its union war, faction choice, loading panel and battlefield
 * windows to the client's services. The registration functions add the injectable types, tables,
 * window components and bundle decoder; PlugNationWar then fills the port records with callbacks.
 * Data mostly flows on demand: a callback looks up its service, table or the running world when
 * called and falls back to 0, false, null or an empty list. The union service is the shared piece:
 * its ports are filled here, and the daily board, the replay checks and the thousand-people
 * windows read their state from it.
 */
#include "NationWarWiring.h"
#include "CityStructurePorts.h"
#include "LoadingWiring.h"
#include "MenusWhileWired.h"

#include "ScriptActions.h"

#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "battle/results/ShareReplayView.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/MainLoading.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "flow/FlowCommands.h"
#include "guide/newbie/GuideOverlay.h"
#include "guide/newbie/GuidePorts.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "nationwar/bfield/BfieldTemplates.h"
#include "nationwar/bfield/ReportService.h"
#include "nationwar/citybattle/NationWarBundleFile.h"
#include "nationwar/faction/SelectFactionView.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarLoadingPanelView.h"
#include "nationwar/map/NationWarManager.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "nationwar/nanban/NanbanManager.h"
#include "nationwar/report/ReportTemplates.h"
#include "nationwar/tables/NationWarTables.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/unionview/NWThpViewPorts.h"
#include "nationwar/unionview/UnionViews.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "social/ChatService.h"
#include "startup/ModelCatalog.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/util/RuleManager.h"

#include <random>

namespace Vek::App {
namespace {

namespace NW = Module::NationWar;

// Finds a part of the running world for the type registry, or null while no world is open. The
// member is chosen at compile time, and T must be one of the three types named below, since only
// these have a return.
template <class T>
T* WorldPart() {
    NW::NationWar* world = NW::NationWarUtility::world;
    if (!world) return nullptr;
    if constexpr (std::is_same_v<T, NW::NationWarService>) return world->service;
    if constexpr (std::is_same_v<T, NW::NationWarMaster>) return world->master;
    if constexpr (std::is_same_v<T, NW::NationWarModel>) return world->model;
}

// Reads a constant's values as a vector of the caller's own, so nothing handed out points into the
// table. The lookup is made again at each call.
std::vector<int> ConstantInts(Core::ConfigManager* config, int id) {
    const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const Core::ConstVars constants(table.get());
    const auto values = constants.GetIntValues(id);
    return std::vector<int>(values.begin(), values.end());
}

// The world's card and buff records from their tables, in row order.
std::vector<NW::NationWarCardConfig> CardRows(Core::ConfigManager* config) {
    // The table row and the record share the name NationWarCardConfig: Core::PB holds the row as
    // read, NW the record the world uses. Keep the namespaces written out. The designated
    // initializers must follow the order of the record's fields, so a new column goes in at its
    // field's place.
    std::vector<NW::NationWarCardConfig> cards;
    const auto table = config ? config->GetConfig<std::int32_t, Core::PB::NationWarCardConfig>() : nullptr;
    if (table)
        for (const Core::PB::NationWarCardConfig& row : table->Values())
            cards.push_back({.id = row.id(),
                             .name = row.cardName(),
                             .description = row.description(),
                             .icon = row.icon(),
                             .maxUse = row.maxUse(),
                             .cost = row.cost(),
                             .freeCount = row.freeCount(),
                             .cd = row.cd(),
                             .buffId = row.buffId(),
                             .fxAsset = row.fxAsset(),
                             .fxTarget = row.fxTarget(),
                             .delay = row.delay()});
    return cards;
}

// Built like CardRows: a new vector at each call, and an empty one when there is no configuration
// manager or no table.
std::vector<NW::NationWarBuffConfig> BuffRows(Core::ConfigManager* config) {
    std::vector<NW::NationWarBuffConfig> buffs;
    const auto table = config ? config->GetConfig<std::int32_t, Core::PB::NationWarBuffConfig>() : nullptr;
    if (table)
        for (const Core::PB::NationWarBuffConfig& row : table->Values())
            buffs.push_back({.id = row.id(),
                             .buffName = row.buffName(),
                             .bitStart = row.bitStart(),
                             .bitWidth = row.bitWidth(),
                             .maxStack = row.maxStack(),
                             .uiAsset = row.uiAsset(),
                             .modelAsset = row.modelAsset(),
                             .alwaysShow = row.alwaysShow(),
                             .value = row.value(),
                             .description = row.description(),
                             .zeroDescription = row.zeroDescription()});
    return buffs;
}

// The union-war service's home-city structure, constants and messages, and the
// thousand-people windows' menus, rules, clock and reward window.
void PlugThousandPeopleWar(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui,
                           Core::ConfigManager* config, const std::shared_ptr<NW::NWUnionService>& service,
                           Module::ImperialCity::ImperialCityService* city) {
    Module::UI::UiWiring* windows = &ui;
    // The ports are a member of the union service, so they live exactly as long as it does. That
    // is why the callbacks needing the service itself, further down, capture it weakly: a
    // shared_ptr stored in its own ports would keep it alive for good.
    NW::NWUnionPorts& ports = service->ports;
    ports.constant = [config](int id) { return ConstantInts(config, id); };
    ports.menuOpen = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        // Without a window manager no menu counts as open.
        return menus && menus->CheckMenuOpen(menu);
    };
    PlugCityStructurePorts(binder, ports, city);
    ports.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.battlefieldCanEnter = [daily =
                                     std::weak_ptr(binder.GetOrBindSingle<Module::Activity::DailyModel>())] {
        const auto model = daily.lock();
        // False once the daily model is gone, so the battlefield then counts as closed to entry.
        return model && model->BFildIsCanEnter();
    };
    // Replays are neither shared nor watched while a war can be entered.
    const auto inWar = [weak = std::weak_ptr(service)] {
        const auto known = weak.lock();
        return known && known->isEnterNationWar();
    };
    // The same predicate is copied into the share window and the battle manager, so both follow
    // one condition. It turns false when the union service is gone, and replays are then not held
    // back.
    Module::Battle::ShareReplayView::isEnterNationWar = inWar;
    binder.GetOrBindSingle<Module::Battle::BattleManager>()->isInNationWar = inWar;

    NW::NWThpViewPorts& views = NW::NWThpViewPorts::Current();
    views.service = [weak = std::weak_ptr(service)] {
        const auto known = weak.lock();
        // The local shared_ptr ends on return; the pointer remains usable because the binder keeps
        // the single service.
        return known.get();
    };
    views.openMenu = [windows](int menu, std::function<void(Module::UI::Window&)> opened) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // An empty callback takes the overload without one, so the window manager is not handed an
        // empty std::function, which would throw if called.
        if (opened)
            menus->OpenMenu(menu, std::move(opened));
        else
            menus->OpenMenu(menu);
    };
    views.closeMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menu);
    };
    views.sysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    views.openRule = [](int rule) { Module::Rule::RuleManager::OpenRule(rule); };
    views.faction = [user = std::weak_ptr(binder.GetOrBindSingle<Core::UserData>())] {
        const auto known = user.lock();
        // 0 when the user data is gone.
        return known ? static_cast<int>(known->Account.faction) : 0;
    };
    views.secondsOfDay = [] {
        Core::TimeManager* time = Core::TimeManager::Instance();
        // Without a time manager the answer is 0, the same as at midnight.
        if (!time) return 0;
        const Core::DateTime now = time->RealDateTime();
        // Rounding down to whole days gives the last midnight, and the difference is the time
        // since then, counted in DateTime's own unit. In seconds, 01:02:03 gives 3600 + 120 + 3 =
        // 3723. The day is that of RealDateTime, so the zone it uses decides where midnight falls.
        return static_cast<int>((now - std::chrono::floor<std::chrono::days>(now)).count());
    };
    views.showItems = [windows](const std::vector<std::uint64_t>& words, std::function<void()> closed) {
        Module::Inventory::ItemFactory* factory = Module::Inventory::ItemFactory::instance;
        Module::UI::MenuManager* menus = windows->Menus();
        if (!factory || !menus) return;
        std::vector<Module::Inventory::ItemPtr> items;
        // A word for which the factory makes no item is left out, so the list can be shorter than
        // words: three words with one unknown show two items.
        for (const std::uint64_t word : words)
            if (auto item = factory->MakeItem(word)) items.push_back(std::move(item));
        // With nothing to show, no window opens and closed is not called. The same holds for a
        // missing factory or window manager above, so a caller must not rely on closed to continue
        // in these cases.
        if (items.empty()) return;
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [list = std::move(items), closed = std::move(closed)](Module::UI::Window& window) {
                            // The items and the callback move into the closure, because the window
                            // may be ready only after this function has returned, when words may
                            // no longer exist.
                            auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
                            if (!view) return;
                            view->UpdateViewList(list);
                            // The closing callback is attached after the list is set, and only if
                            // the caller gave one.
                            if (closed) view->CloseOnce(closed);
                        });
    };
}

// The faction window sends through the game connection, shows the guide's overlay and
// hides its VIP tip where the platform asks;
// the guide's faction reply plays the window's closing sequence.
void PlugFactionChoice(Module::UI::UiWiring& ui, Core::PacketManager* packets,
                       Core::PlatformManager* platform) {
    NW::SelectFactionPorts& ports = NW::SelectFactionPorts::Current();
    ports.packetManager = packets;
    // With no platform the answer is false, and the tip stays visible.
    ports.hideVipTips = [platform] { return platform && platform->IserotSAveRC(); };
    ports.showGuideView = [](bool shown) { Module::NewbieGuide::GuideOverlay::Show(shown); };
    Module::UI::UiWiring* windows = &ui;
    // The window is looked up when the reply arrives, not now, since it may be opened or closed in
    // between. If it is not there, or the menu id holds another type, the sequence is skipped and
    // neither mapTween nor report is passed on.
    Module::NewbieGuide::GuidePorts::Current().playCountryAnimation =
        [windows](int faction, std::function<void()> mapTween, std::function<void(int)> report) {
            Module::UI::MenuManager* menus = windows->Menus();
            auto* view =
                menus ? dynamic_cast<NW::SelectFactionView*>(menus->GetWindow(NW::SelectFactionView::kMenuId))
                      : nullptr;
            if (view)
                view->PlayCountryAnimation(static_cast<std::uint32_t>(faction), std::move(mapTween),
                                           std::move(report));
        };
}

} // namespace

// The union service, the Nanban manager and the report service are singles that the binder creates
// and shares. The three world parts are instead looked up through WorldPart, because the world
// owns them; whoever takes one must expect null while no world is open.
void RegisterNationWarInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<NW::NWUnionService>(registry, NW::NWUnionService::kName,
                                       Engine::InjectableInfo{.single = true, .autogen = true});
    Core::AddModel<NW::NanbanManager>(registry, NW::NanbanManager::kName,
                                      Engine::InjectableInfo{.single = true, .autogen = true});
    Core::AddModel<Module::Battle::ReportService>(registry, Module::Battle::ReportService::kName,
                                                  Engine::InjectableInfo{.single = true, .autogen = true});
    // The world's parts exist only while the world window is open: components of its world object.
    registry.AddExisting<NW::NationWarService>("Vek.Module.NationWar.NationWarService",
                                               &WorldPart<NW::NationWarService>);
    registry.AddExisting<NW::NationWarMaster>("Vek.Module.NationWar.NationWarMaster",
                                              &WorldPart<NW::NationWarMaster>);
    registry.AddExisting<NW::NationWarModel>("Vek.Module.NationWar.NationWarModel",
                                             &WorldPart<NW::NationWarModel>);
}

void RegisterNationWarParts() {
    Core::ConfigManager::AddRegistrar(&NW::RegisterNationWarTables);
    NW::RegisterNationWarTemplateComponents();
    NW::RegisterUnionViewTemplateComponents();
    NW::RegisterFactionTemplateComponents();
    NW::RegisterBfieldTemplateComponents();
    NW::RegisterReportTemplateComponents();
    NW::NationWarBundleFile::RegisterDecoder();
}

void PlugNationWar(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::ConfigManager* config,
                   Core::PacketManager* packets, Core::PlatformManager* platform,
                   Module::Chat::ChatService* chat, Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // Bound before the helpers run, because PlugThousandPeopleWar fills the service's ports and
    // the raw pointer and weak captures below come from this same object.
    auto unionService = binder.GetOrBindSingle<NW::NWUnionService>();
    PlugThousandPeopleWar(binder, ui, config, unionService, city);
    PlugFactionChoice(ui, packets, platform);
    NW::NationWarLoadingPorts& loading = NW::NationWarLoadingPorts::Current();
    loading.drawBackground = [] {
        // Static, so the generator is seeded once and each later call goes on with its sequence.
        static std::minstd_rand draw(std::random_device{}());
        // The remainder is 0 to 2, so the result is 1, 2 or 3: a draw of 7 gives 7 % 3 = 1 and
        // background 2.
        return 1 + static_cast<int>(draw() % 3);
    };
    loading.isNostalgic = [platform] {
        return platform && platform->mLoginData && platform->mLoginData->isNostalgic;
    };
    // The main loading window's hint model, cleaned up with the other services.
    loading.hint = [hints = LoadingHints()]() -> std::optional<std::string> {
        // Both an absent hint model and an absent row end in nullopt. The row's text is copied
        // into the result, so the panel does not depend on the row staying in place.
        const Module::Loading::MainLoadingConfig* row = hints ? hints->GetRandomConfig() : nullptr;
        return row ? std::optional<std::string>(row->content) : std::nullopt;
    };
    binder.GetOrBindSingle<NW::NanbanManager>()->constvarConfigset = [config](int id) {
        return ConstantInts(config, id);
    };
    // The own figure's buff models are object templates, loaded as the windows are.
    NW::PlayerBuffContainer::SharedLoader() = [windows = &ui](const std::string& asset,
                                                              std::function<void(Engine::GameObject*)> done) {
        // The loader reports an asset name along with the object; the inner lambda drops the name
        // and passes the object pointer on as it comes, so done has to accept what the loader
        // reports.
        windows->Templates().Load(
            asset, [done = std::move(done)](const std::string&, Engine::GameObject* made) { done(made); });
    };
    NW::NationWarPorts& ports = NW::NationWarPorts::Shared();
    ports.packetManager = packets;
    ports.userData = binder.GetOrBindSingle<Core::UserData>();
    // A plain pointer, unlike userData above, which is shared: the service has to be kept alive by
    // the binder while the world uses it.
    ports.unionService = unionService.get();
    Module::UI::UiWiring* windows = &ui;
    // The table is asked for at each call, so the world sees the message window's current
    // configuration set and not the one present at wiring time.
    ports.sysmsgTable = [windows] { return windows->Sysmsg().configSet(); };
    // The world's windows are destroyed with the scene, after the wiring at shutdown (the
    // city battle screen closes the battle preview as it goes).
    const auto menus = MenusWhileWired(windows);
    // menus() is evaluated at each call and not once here. Storing its result would bring back the
    // stale pointer that the lifetime check is there to prevent.
    ports.openMenu = [menus](int menu) {
        if (Module::UI::MenuManager* manager = menus()) manager->OpenMenu(menu);
    };
    ports.closeMenu = [menus](int menu, bool destroy) {
        if (Module::UI::MenuManager* manager = menus()) manager->CloseMenu(menu, destroy);
    };
    ports.openMenuThen = [menus](int menu, std::function<void(Module::UI::Window&)> opened) {
        if (Module::UI::MenuManager* manager = menus()) manager->OpenMenu(menu, std::move(opened));
    };
    ports.isMenuVisible = [menus](int menu) {
        Module::UI::MenuManager* manager = menus();
        // After the wiring is gone, every menu counts as not visible.
        return manager && manager->CheckMenuVisible(menu);
    };
    ports.showSysmsg = [](int id, std::vector<Utils::FormatArg> args, std::function<void()> ok) {
        // The message's callback receives an int, which is ignored here: ok runs whatever the
        // value. Without an ok the overload that takes no callback is used, so an empty function
        // is not wrapped and then called.
        if (ok)
            Module::Sysmsg::SysmsgManager::Execute(
                id, [ok = std::move(ok)](int) { ok(); }, std::move(args));
        else
            Module::Sysmsg::SysmsgManager::Execute(id, std::move(args));
    };
    // Without a chat service both slots keep what they had, so the world has to check them before
    // a call. The captured pointer is raw, and the chat service must outlive the ports.
    if (chat) {
        ports.chatServer.JoinGlobalGroup = [chat] { chat->JoinGlobalGroup(); };
        ports.chatServer.LeaveGlobalGroup = [chat] { chat->LeaveGlobalGroup(); };
    }
    ports.guildJob = [guild = std::weak_ptr(binder.GetOrBindSingle<Module::Guild::GuildModel>())] {
        const auto model = guild.lock();
        // 0 is the answer when the guild model is gone.
        return model ? model->SelfJob() : 0;
    };
    ports.rosterHeroIds = [] {
        std::vector<int> ids;
        if (Module::Hero::UserHeroData* heroes = Module::Hero::UserHeroData::instance)
            for (const auto& [uid, hero] : heroes->heros)
                if (hero && hero->state() != Module::CommonUI::HeroState::Exit_Team)
                    ids.push_back(static_cast<int>(hero->config.id()));
        return ids;
    };
    ports.battlefieldTurn = [daily = std::weak_ptr(binder.GetOrBindSingle<Module::Activity::DailyModel>())] {
        const auto model = daily.lock();
        return model && model->BFildIsTurn();
    };
    // This and the next port hold the battle manager weakly; if it is gone, no battle is running
    // and there is none to leave.
    ports.battleRunning = [battle = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())] {
        const auto manager = battle.lock();
        return manager && manager->IsInBattle();
    };
    ports.exitBattle = [battle = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())] {
        if (const auto manager = battle.lock()) manager->ForceExitBattle();
    };
    // Raw, while the callbacks around it lock a weak reference: code using this pointer directly
    // relies on the binder keeping the manager.
    ports.battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    ports.openPreview = [battles = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())](
                            Module::Battle::BattleVO& battle) {
        // If the battle manager is gone, no preview can open, and the battle's closing callback is
        // called at once. Whoever waits for the preview to end thus goes on instead of waiting for
        // a window that never came.
        if (const auto manager = battles.lock())
            manager->PreviewBattle(battle, Module::Battle::BattlePreviewManager::kPreviewMenuId);
        else if (battle.OnPreviewClose)
            battle.OnPreviewClose();
    };
    ports.limitMemory = [] {
        const Core::ModuleRoot* root = Core::ModuleRoot::instance;
        // With no module root the answer is false, and memory use is not limited.
        return root && root->bLimitMemoryUsage();
    };
    ports.unloadAssets = [] {
        if (Core::AssetManager* assets = Core::AssetManager::instance) assets->UnloadAssets(true, true);
    };
    ports.hideAlert = [windows] {
        Module::Sysmsg::AlertWithButtonView* alert = windows->AlertView();
        // The alert is hidden by switching its object off, not by closing the window, so the
        // object stays and can be switched on again. Without an alert, or before it has an object,
        // there is nothing to do.
        if (Engine::GameObject* shown = alert ? alert->GetGameObject() : nullptr) shown->SetActive(false);
    };
    ports.fightingHeroes = [] {
        std::vector<NW::NationWarHeroHead> heads;
        if (Module::Hero::UserHeroData* heroes = Module::Hero::UserHeroData::instance)
            for (const auto& hero : heroes->GetAll())
                if (hero && hero->state() == Module::CommonUI::HeroState::Fight)
                    heads.push_back({hero, static_cast<int>(hero->config.id())});
        return heads;
    };
    ports.heroChangeSignal = []() -> Module::Hero::HeroListChangeSignal* {
        Module::Hero::UserHeroData* heroes = Module::Hero::UserHeroData::instance;
        // mHeroListSignal is tested first because heroListSignal() returns a reference and so
        // cannot say that there is no signal. Null means no roster or no signal yet, and the
        // caller must check before it subscribes.
        return heroes && heroes->mHeroListSignal ? &heroes->heroListSignal() : nullptr;
    };
    ports.openVipPanel = [] {
        if (Module::Vip::VipService::instance) Module::Vip::VipService::instance->OpenVipPanel();
    };
    // The city pop-up's march: the controller's move towards a city of the running world.
    ScriptActions::Shared().Add(
        "nationwar-move", 1, [](Core::ModuleContext&, const ScriptActions::Numbers& n) {
            // n[0] is the city's id, cut down to an int. The action returns false, without moving,
            // when there is no world, no such city, or no own player on the map; true only says
            // that the move was handed to the master.
            NW::NationWar* world = NW::NationWarUtility::world;
            NW::NationWarCity* target = world ? world->FindCity(static_cast<int>(n[0])) : nullptr;
            if (!target || !world->master || !world->model || !world->model->selfPlayer) return false;
            world->master->MoveToCity(target, 0);
            return true;
        });
    // Given as functions, not as finished lists, so the tables are read when the world asks.
    // Nothing is cached here: each call of cardRows or buffRows walks its table and builds the
    // vector again.
    ports.tables.constant = [config](int id) { return ConstantInts(config, id); };
    ports.tables.cardRows = [config] { return CardRows(config); };
    ports.tables.buffRows = [config] { return BuffRows(config); };
    // The configuration manager keeps the table once read, so its rows stay.
    ports.tables.cityConfig = [config](int cityId) -> const Core::PB::NationWarCityConfig* {
        const auto table =
            config ? config->GetConfig<std::int32_t, Core::PB::NationWarCityConfig>() : nullptr;
        // Null stands for both an absent table and an id without a row, so callers must check it.
        return table ? (*table)[cityId] : nullptr;
    };
    ports.cityBuffText = [config](int cityId) {
        const auto table =
            config ? config->GetConfig<std::int32_t, Core::PB::NationWarCityConfig>() : nullptr;
        // The row is found the same way as in cityConfig, but only its text leaves the function,
        // by value; an unknown city gives an empty string.
        const Core::PB::NationWarCityConfig* row = table ? (*table)[cityId] : nullptr;
        return row ? row->buffDesc() : std::string();
    };
    Module::Activity::DailyPorts& daily = Module::Activity::DailyPorts::Current();
    // The daily board's ports share this weak reference, so the board does not keep the union
    // service alive.
    const std::weak_ptr<NW::NWUnionService> weakUnion = unionService;
    daily.nationWarState = [weakUnion] {
        const auto service = weakUnion.lock();
        // 0 also stands for a service that is gone.
        return service ? service->nationWarStatus().state() : 0;
    };
    // Turns a const member function of the union service into a callback without arguments, so the
    // four questions below share one lifetime check. For example, ask(&NW::NWUnionService::isShow)
    // locks the service at each call and returns isShow(), or false if the service is gone. The
    // get() is needed because shared_ptr has no ->* operator.
    const auto ask = [weakUnion](bool (NW::NWUnionService::*query)() const) {
        return [weakUnion, query] {
            const auto service = weakUnion.lock();
            return service && (service.get()->*query)();
        };
    };
    daily.unionIsShow = ask(&NW::NWUnionService::isShow);
    daily.unionCanEnter = ask(&NW::NWUnionService::CanEnter);
    daily.unionIsEnd = ask(&NW::NWUnionService::isEnd);
    daily.unionCanNWEnter = ask(&NW::NWUnionService::CanNWEnter);
    // The status lives in the user data for the whole run, as does the board.
    if (unionService->userData) {
        // Taken by reference, so the handlers are added to the service's own status and not to a
        // copy.
        NW::NationWarStatus& status = unionService->nationWarStatus();
        const std::weak_ptr board = binder.GetOrBindSingle<Module::Activity::DailyModel>();
        // The handlers are added to what the signals already hold. A second run of PlugNationWar
        // on the same status would add them again, and the board would be told twice of one
        // change.
        status.OnStateChange.Add([board] {
            if (const auto alive = board.lock()) alive->NationWarStateChange();
        });
        status.OnUnionStateChange.Add([board] {
            if (const auto alive = board.lock()) alive->UnionStateChange();
        });
    }
    // The world is looked up at the time of the logout, so a logout with no war map open skips
    // this step. With one open, the master's own exit is used, as it belongs to the world being
    // left.
    Core::GameLogoutSteps::Current().leaveNationWar = [] {
        if (NW::NationWar* world = NW::NationWarUtility::world; world && world->master)
            world->master->ExitNationWar();
    };
}

} // namespace Vek::App
