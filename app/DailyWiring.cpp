/*
 * Connects the daily board and the horse racing to the rest of the client by filling their port
 * structs with small functions. RegisterDailyParts adds the tables and template components, and
 * PlugDaily later takes the two services from the binder, fills their ports and hooks them into
 * the game start and the account's arrival. The functions look up what they need when called and
 * hold the binder's objects weakly, so a missing feature gives a neutral answer such as false,
 * zero or no value. Hooks that were already installed are kept and run before the new ones.
 */
#include "DailyWiring.h"

#include "MenusWhileWired.h"
#include "activities/daily/AnswerManager.h"
#include "activities/daily/DailyInjectables.h"
#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/daily/DailyTables.h"
#include "activities/schedule/ActControlService.h"
#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceInjectables.h"
#include "activities/shop/race/RaceTables.h"
#include "activities/shop/vip/VipService.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "guide/scenarios/ScenariosManager.h"
#include "hud/HudRegistration.h"
#include "hud/HudServices.h"
#include "player/account/UserData.h"
#include "pve/trial/TrialModel.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

#include <functional>

namespace Vek::App {
namespace {

namespace Act = Module::Activity;
namespace Race = Module::HorseRacing;

// The board's red point and the race's unlock flag follow the game start.
class DailyGameStart final : public Core::ChainedGameStartSteps {
public:
    // Both features are held weakly, so the game start steps, which live on in the shared ports,
    // don't keep them alive.
    DailyGameStart(std::shared_ptr<Core::IGameStartSteps> inner, std::weak_ptr<Act::DailyModel> board,
                   std::weak_ptr<Race::HorseRacingService> race)
        : ChainedGameStartSteps(std::move(inner)), board_(std::move(board)), race_(std::move(race)) {}

    void StartFeatureHooks() override {
        // The wrapped steps run first, so the red point and the unlock flag are worked out after
        // whatever the earlier hooks set up.
        ChainedGameStartSteps::StartFeatureHooks();
        if (const auto board = board_.lock()) board->UpDateMenuRedDot();
        if (const auto race = race_.lock()) race->GameStart();
    }

private:
    std::weak_ptr<Act::DailyModel> board_;
    std::weak_ptr<Race::HorseRacingService> race_;
};

// Each port is replaced as a whole here, so plugging again simply overwrites the earlier
// functions.
void PlugBoard(Engine::InjectionBinder& binder, Module::UI::UiWiring* windows) {
    Act::DailyPorts& ports = Act::DailyPorts::Current();
    const auto menus = MenusWhileWired(windows);
    // The manager is asked for on every call instead of being stored, since it may be gone by
    // then; a menu then counts as locked and opening one does nothing.
    ports.isMenuUnlocked = [menus](int menu) {
        Module::UI::MenuManager* manager = menus();
        return manager && manager->CheckMenuOpen(menu);
    };
    ports.openMenu = [menus](int menu) {
        if (Module::UI::MenuManager* manager = menus()) manager->OpenMenu(menu);
    };
    ports.markMenu = [](int menu, bool on) {
        Module::MainUI::HudWiring::MarkSignal().Dispatch(menu, on, Module::MainUI::MenuButtonMark::RedPoint);
    };
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // No value means the VIP row can't be told: the service, the account or the row is missing.
    // That differs from a row whose counts are all zero, which is returned as it is.
    ports.vipCounts = [user]() -> std::optional<Act::DailyVipCounts> {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        // The level is read from the account at each call, so a VIP level gained during play picks
        // its new row without plugging again. The row is looked up only when both the service and
        // the account are there.
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        if (!row) return std::nullopt;
        return Act::DailyVipCounts{.cartSendCount = row->cartSendCount(),
                                   .cartRobCount = row->cartRobCount(),
                                   .snatchFightCount = row->snatchFightCount(),
                                   .trialResetCount = row->trialResetCount()};
    };
    ports.scenarioIdle = [] {
        const auto* scenarios = Module::Scenarios::ScenariosManager::instance.get();
        // Without a scenario manager nothing can be playing, so the answer is idle and the board
        // isn't held back.
        return !scenarios || scenarios->state() == Module::Scenarios::ScenarioState::Idle;
    };
    const std::weak_ptr<Module::Trial::TrialModel> trial =
        binder.GetOrBindSingle<Module::Trial::TrialModel>();
    ports.trialResetCount = [trial] {
        const auto model = trial.lock();
        return model ? model->ResetCount() : 0;
    };
    // An activity the schedule doesn't hold gives no value, which keeps it apart from one whose
    // open day is 0.
    ports.actToOpenDay = [](int actId) -> std::optional<int> {
        const Act::ActControlService* schedule = Act::ActControlService::instance;
        const Act::ActControlVO* entry = schedule ? schedule->FindActVOByID(actId) : nullptr;
        if (!entry) return std::nullopt;
        return static_cast<int>(entry->toOpenDay);
    };
    // Unlike the open day, this comes from the configuration table, so an activity can have a
    // daily id here while the schedule has no entry for it.
    ports.actDailyId = [](int actId) -> std::optional<int> {
        Act::ActControlService* schedule = Act::ActControlService::instance;
        Act::ActControlConfigSet* table = schedule ? schedule->ActControlConfigSet_() : nullptr;
        const Act::ActControlConfig* row = table ? (*table)[actId] : nullptr;
        if (!row) return std::nullopt;
        return row->dailyId();
    };
}

// The ports belong to the race service itself, not to a shared struct, so they last as long as
// that service does.
void PlugRace(Race::HorseRacingService& race, Module::UI::UiWiring* windows) {
    Race::RacePorts& ports = race.ports;
    const auto menus = MenusWhileWired(windows);
    ports.openMenu = [menus](int menu) {
        if (Module::UI::MenuManager* manager = menus()) manager->OpenMenu(menu);
    };
    ports.closeMenu = [menus](int menu, bool destroy) {
        if (Module::UI::MenuManager* manager = menus()) manager->CloseMenu(menu, destroy);
    };
    ports.isMenuVisible = [menus](int menu) {
        Module::UI::MenuManager* manager = menus();
        return manager && manager->CheckMenuVisible(menu);
    };
    ports.isMenuUnlocked = [menus](int menu) {
        Module::UI::MenuManager* manager = menus();
        return manager && manager->CheckMenuOpen(menu);
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
}

} // namespace

void RegisterDailyParts() {
    Core::ConfigManager::AddRegistrar(&Act::RegisterDailyTables);
    Core::ConfigManager::AddRegistrar(&Race::RegisterRaceTables);
    Act::RegisterDailyTemplateComponents();
    Race::RegisterRaceTemplateComponents();
}

void PlugDaily(Core::ModuleContext& context, Module::UI::UiWiring& ui) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // The local pointers are strong only while plugging; the hooks stored further down get weak
    // copies.
    const auto race = binder.GetOrBindSingle<Race::HorseRacingService>();
    const auto board = binder.GetOrBindSingle<Act::DailyModel>();
    PlugBoard(binder, &ui);
    PlugRace(*race, &ui);
    Core::AppPorts& ports = Core::AppPorts::Current();
    // The per-player folder is known once the account has arrived.
    const std::weak_ptr<Race::HorseRacingService> weakRace = race;
    // The capture copies the earlier handler before the assignment replaces it, so `before` is the
    // old function and not this one. The earlier handler runs first, and initPersist follows only
    // if the race service is still alive.
    ports.loadAccountLocalData = [before = ports.loadAccountLocalData, weakRace] {
        if (before) before();
        if (const auto alive = weakRace.lock()) alive->initPersist();
    };
    // The old steps go in as the inner ones, so each wiring that plugs this way adds a layer.
    // Assigning a bare DailyGameStart without them would drop the hooks of the wirings that ran
    // earlier.
    ports.gameStart = std::make_shared<DailyGameStart>(ports.gameStart, board, race);
    Module::MainUI::HudServices& hud = Module::MainUI::HudServices::Shared();
    // The flags are read when the HUD asks, so a change after plugging shows without another call
    // here.
    hud.anniversaryIsShowMenuButton = [] { return Act::AnniversaryManager::isShowMenuButton; };
    hud.anniversaryIsShowWTMenuButton = [] { return Act::AnniversaryManager::isShowWTMenuButton; };
}

} // namespace Vek::App
