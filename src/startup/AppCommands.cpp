/*
 * Runs the start-up chain and the steps after the login, reaching features through AppPorts.
 * Assets ready starts the configuration load, configuration ready creates the deferred object, and
 * battle ready initialises the attributes and then dispatches the module and game signals. Game
 * start, pre-load finished and account information can complete in differing order, so each of the
 * three ends by running the home-city check and logging its conditions.
 */
#include "startup/AppCommands.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "engine/inject/Injector.h"
#include "flow/FlowCommands.h"
#include "startup/AppPorts.h"
#include "startup/AppSignals.h"
#include "startup/HomeCityCheck.h"
#include "startup/PreLoadManager.h"
#include "ui/framework/MenuType.h"

namespace Vek::Core {
namespace {

constexpr int kAssetsReadyText = 1;
constexpr int kConfigReadyText = 2;

} // namespace

void HomeCityCommand::Inject(Engine::Injector& injector) { preLoadManager = injector.Get<PreLoadManager>(); }

void GameStartCommand::Execute() {
    AppPorts& ports = AppPorts::Current();
    // AppPorts starts with a set of empty steps, so this can be dereferenced even if no feature
    // has added any.
    IGameStartSteps& steps = *ports.gameStart;
    steps.RefreshHeroMenuRedPoint();
    steps.RebuildHeroItems();
    steps.RefreshYokesAndHorses();
    steps.RetainHeroAvatars();
    if (ports.initCurrencyItems) ports.initCurrencyItems();
    steps.StartFeatureHooks();
    // Set after the feature hooks and before the check, so that whatever the check reads already
    // sees Start.
    GameState::state = GameState::Start;
    RunHomeCityCheck(preLoadManager.get());
    steps.RecheckAssembly();
    LogHomeCityConditions("GameStartCommand", preLoadManager.get());
}

void PreLoadFinishCommand::Execute() {
    RunHomeCityCheck(preLoadManager.get());
    LogHomeCityConditions("PreLoadFinishCommand", preLoadManager.get());
}

void AccountInfoInitCommand::Execute() {
    // Loaded before the check, since the check may open the home city.
    AppPorts::Current().loadAccountLocalData();
    RunHomeCityCheck(preLoadManager.get());
    LogHomeCityConditions("AccountInfoInitCommand", preLoadManager.get());
}

void GameInitializedCommand::Execute() {
    Debugger::Log("GameInitializedCommand Execute");
    AppPorts& ports = AppPorts::Current();
    ports.openMenu(Module::UI::MenuId(Module::UI::MenuType::Login));
    ports.hideRevisionPanel();
}

void AssetOkCommand::Execute() {
    AppPorts& ports = AppPorts::Current();
    ports.showRevisionPanel(kAssetsReadyText, false);
    ports.startConfigLoad();
}

void ConfigOkCommand::Execute() {
    AppPorts& ports = AppPorts::Current();
    ports.showRevisionPanel(kConfigReadyText, false);
    ports.initDefer();
}

void BattleOKCommand::Execute() {
    AppPorts::Current().initAttributeManager();
    Debugger::Log("DispatchSignal<ModuleInitializeSignal> ===> " + ModuleRoot::SinceStartup());
    // Modules are initialised before the game is announced as initialised, because that second
    // signal leads on to the login window.
    ModuleRoot::DispatchSignal<ModuleInitializeSignal>();
    Debugger::Log("DispatchSignal<GameInitializedSignal> ===> " + ModuleRoot::SinceStartup());
    ModuleRoot::DispatchSignal<GameInitializedSignal>();
}

void DataSyncCommand::Inject(Engine::Injector& injector) {
    // Without a mask in the injector, syncmask stays 0 and Execute does nothing.
    if (auto mask = injector.Get<std::uint32_t>()) syncmask = *mask;
}

void DataSyncCommand::Execute() {
    // Tests one bit of the mask: kHorseData is 2, so a mask of 6 refreshes the horse data and a
    // mask of 5 does not.
    if (syncmask & kHorseData) AppPorts::Current().refreshHorseData();
}

} // namespace Vek::Core
