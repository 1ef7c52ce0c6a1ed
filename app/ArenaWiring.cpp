/*
 * Sets up the contest and nobility features: fills their ports and view callbacks, links them to
 * chat, quests, city and text lookup, and starts the nobility manager. Registration of tables,
 * components and injectables is split from PlugArena, which needs the finished context. The
 * nobility model is readied first, the manager gets its ports and views next, and Start comes last
 * so that its listeners find all of this in place. The returned handle keeps the manager and model
 * alive.
 */
#include "ArenaWiring.h"

#include "GameTextData.h"
#include "activities/quests/QuestPorts.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/SubSysCurrency.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/cityview/CityFeaturePorts.h"
#include "pvp/arena/ContestInjectables.h"
#include "pvp/arena/ContestService.h"
#include "pvp/arena/ContestTables.h"
#include "pvp/arena/ContestView.h"
#include "pvp/arena/ContestViews.h"
#include "pvp/nobility/NobilityInjectables.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityTables.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "pvp/nobility/NobilityViews.h"
#include "social/ChatService.h"
#include "social/mail/SendMailView.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

namespace {

namespace NW = Module::NationWar;
using Module::Inventory::ItemFactory;

// Both gain ports of the nobility manager write to the currency service under this id, so the
// total and the last gain land on the same entry.
constexpr int kIron = 12;

// The number the message hands back is ignored and `ok` is called without a test, so callers must
// pass a callable function.
void Confirm(int id, std::string arg, std::function<void()> ok) {
    Module::Sysmsg::SysmsgManager::Execute(id, [ok = std::move(ok)](int) { ok(); },
                                           {Utils::FormatArg(std::move(arg))});
}

// Looks up the menu manager when the returned function is called, so it can be built before one
// exists.
std::function<void(int)> OpenMenuOf(Module::UI::UiWiring* windows) {
    return [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
}

// Fills the contest service's own ports and then the static callbacks of ContestView, which are
// shared by its instances and so stay set between openings.
void PlugContest(NW::ContestService& service, Module::UI::UiWiring* windows,
                 std::weak_ptr<Core::UserData> user) {
    NW::ContestPorts& ports = service.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.openArena = [windows] {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(NW::ContestView::kMenuId);
    };
    // The item-get window waits in the manager's cache while the battle holds the window lock.
    ports.showItems = [windows](const std::vector<std::uint64_t>& words) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // The words are captured by copy because the opening may be put off until long after the
        // caller's vector has gone.
        menus->OpenMenuCache(Module::Inventory::ItemGetView::kMenuId, [words](Module::UI::Window& window) {
            auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window);
            ItemFactory* factory = ItemFactory::instance;
            // The items are made only when the window opens, so the factory is looked up at that
            // time. Without it, or with another window class, the list is left unfilled.
            if (!view || !factory) return;
            std::vector<Module::Inventory::ItemPtr> items;
            for (const std::uint64_t word : words)
                if (auto item = factory->MakeItem(word)) items.push_back(std::move(item));
            view->UpdateViewList(std::move(items));
        });
    };
    ports.silver = [user] {
        const auto known = user.lock();
        return known ? known->Account.silver : std::int64_t{0};
    };
    NW::ContestView::openMenu = OpenMenuOf(windows);
    NW::ContestView::confirm = &Confirm;
    NW::ContestView::gold = [user] {
        const auto known = user.lock();
        return known ? known->Account.gold : std::int64_t{0};
    };
}

// Fills the nobility manager's ports; it must be done before the manager is started.
void PlugNobility(NW::NobilityManager& manager, Engine::InjectionBinder& binder) {
    NW::NobilityPorts& ports = manager.ports;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.confirm = &Confirm;
    const std::weak_ptr<Module::Inventory::SubSysCurrency> currency =
        binder.GetInstance<Module::Inventory::SubSysCurrency>();
    ports.setTotalGain = [currency](int total) {
        if (const auto known = currency.lock()) known->SetTotalGain(kIron, total);
    };
    ports.setLastGain = [currency](int seconds) {
        if (const auto known = currency.lock()) known->SetLastGain(kIron, seconds);
    };
    // A raw pointer is captured, so the binder's shared BattleManager has to live at least as long
    // as these ports.
    Module::Battle::BattleManager* battles = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    ports.legionHeroes = [battles](int legionId) {
        std::vector<std::uint32_t> heroes;
        const std::vector<Module::Battle::LegionData*> legions = battles->GetNPCLegions({legionId});
        if (legions.empty() || !legions.front()) return heroes;
        const Module::Battle::LegionData& legion = *legions.front();
        // Runs over the troops, so hero ids beyond the last troop are ignored. An entry in
        // `heroIDs` wins even when it is 0; the troop's own hero is used only past the end of that
        // list. With three troops, heroIDs {5, 0} and hero 9 in the third troop, the result is {5,
        // 9}.
        for (std::size_t i = 0; i < legion.troops.size(); ++i) {
            const Module::Battle::TroopData* troop = legion.troops[i];
            const int hero = i < legion.heroIDs.size()  ? legion.heroIDs[i]
                             : troop && troop->heroData ? troop->heroData->heroId
                                                        : 0;
            if (hero > 0) heroes.push_back(static_cast<std::uint32_t>(hero));
        }
        return heroes;
    };
}

} // namespace

void RegisterArenaParts() {
    Core::ConfigManager::AddRegistrar(&NW::RegisterContestTables);
    Core::ConfigManager::AddRegistrar(&NW::RegisterNobilityTables);
    NW::RegisterContestTemplateComponents();
    NW::RegisterNobilityTemplateComponents();
}

void RegisterArenaInjectables(Engine::TypeRegistry& registry) {
    NW::RegisterContestInjectables(registry);
    NW::RegisterNobilityInjectables(registry);
}

// `cityOptions`, `chat` and `platform` may be null, and then just their links are left out. The
// caller must keep the returned handle, since it holds the nobility manager.
std::shared_ptr<void> PlugArena(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                                Core::PacketManager* packets, Core::PlatformManager* platform,
                                Module::ImperialCity::OptionFeatures* cityOptions,
                                Module::Chat::ChatService* chat) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    const std::shared_ptr<Core::UserData> user = binder.GetInstance<Core::UserData>();
    auto contest = binder.GetOrBindSingle<NW::ContestService>();
    PlugContest(*contest, &ui, user);
    // The home city's arena option and the quests open the arena through the service,
    // which first asks whether it is open.
    const std::weak_ptr<NW::ContestService> weak = contest;
    const auto openContest = [weak] {
        if (const auto service = weak.lock()) service->OpenContestView();
    };
    if (cityOptions) cityOptions->openContest = openContest;
    Module::Activity::QuestPorts::Current().openContest = openContest;
    auto nobility = binder.GetOrBindSingle<NW::NobilityModel>();
    // Called before the model is given to chat, the text lookup and the manager, so none of them
    // meets it unprepared.
    nobility->Ctor();
    if (chat) chat->nobilityModel = nobility;
    // The messages naming a nobility rank read its row.
    const std::weak_ptr<NW::NobilityModel> ranks = nobility;
    // The row is copied into the text module's own struct. A model that has gone or a lord without
    // a row gives an empty optional.
    GameTextData::Installed().nobility =
        [ranks](std::uint32_t lord) -> std::optional<Utils::TextGameData::NobilityRow> {
        const auto model = ranks.lock();
        const NW::NobilityConfig* row = model ? model->GetNobilityRow(lord) : nullptr;
        if (!row) return std::nullopt;
        return Utils::TextGameData::NobilityRow{.stepName = row->stepName(), .color = row->color()};
    };
    // The manager takes the model by reference, so the model must outlive it; the handle returned
    // below sees to that.
    auto manager = std::make_shared<NW::NobilityManager>(packets, *nobility, user);
    PlugNobility(*manager, binder);
    NW::PlugNobilityViews(*manager, *nobility, ui);
    NW::NobilityViewPorts& views = NW::NobilityViewPorts::Current();
    views.battleExit = binder.GetOrBindSingle<Module::Battle::BattleExitSignal>();
    // Set only when the SDK events exist; otherwise the gate keeps its previous value. True means
    // the real-name panel was opened for this action, false that the action needs no panel.
    if (Core::PlatformSdkEvents* sdk = platform ? platform->sdkEvents : nullptr)
        views.realNameGate = [sdk](int action) {
            if (!sdk->IsOpenRealNamePanel(action)) return false;
            sdk->OpenRealNamePanel();
            return true;
        };
    Module::UI::UiWiring* windows = &ui;
    views.countryMail = [windows] {
        if (Module::UI::MenuManager* menus = windows->Menus())
            Module::Mail::SendMailView::Open(*menus, Module::Mail::SendMailView::SendState::county);
    };
    // Last, because the signals given here can reach the manager from now on and its ports and
    // views must already be filled.
    manager->Start(binder.GetOrBindSingle<Core::PassDaySignal>().get(),
                   binder.GetOrBindSingle<Core::VipDataChangeSignal>().get());
    // The manager holds the model it reports into.
    return std::shared_ptr<void>(manager.get(), [manager, nobility](void*) mutable {
        // Runs when the last copy of the handle goes. The manager is released before the model it
        // refers to; `mutable` is needed because both captured pointers are reset.
        manager.reset();
        nobility.reset();
    });
}

} // namespace Vek::App
