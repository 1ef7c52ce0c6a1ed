/*
 * Connects the snatch model to accounts, menus, battles, the daily board and the scripts.
 * RegisterSnatchParts sets up what needs no context; PlugSnatch then fills the model's ports and
 * wraps the current game start steps in one that also starts the model. The callbacks hold the
 * model and its helpers weakly and fall back to empty or zero values when these are gone, while
 * the UiWiring is held as a raw pointer and must outlive them.
 */
#include "SnatchWiring.h"

#include "ScriptActions.h"

#include "activities/daily/DailyPorts.h"
#include "activities/shop/events/SnatchInjectables.h"
#include "activities/shop/events/SnatchModel.h"
#include "activities/shop/events/SnatchTables.h"
#include "activities/shop/vip/VipService.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattlePreviewManager.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "login/NameRandomize.h"
#include "lua/LuaSignalSources.h"
#include "player/account/UserData.h"
#include "pve/scripted/SnatchSignals.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Snatch = Module::Snatch;

// The game start asks the server for the snatch state, naming the saved record's version.
class SnatchGameStart final : public Core::ChainedGameStartSteps {
public:
    SnatchGameStart(std::shared_ptr<Core::IGameStartSteps> inner, std::weak_ptr<Snatch::SnatchModel> model)
        : ChainedGameStartSteps(std::move(inner)), model_(std::move(model)) {}

    // The base version runs first, so the model starts after it. Leaving that call out would drop
    // what the chain does for the wrapped steps.
    void StartFeatureHooks() override {
        ChainedGameStartSteps::StartFeatureHooks();
        if (const auto model = model_.lock()) model->GameStart();
    }

private:
    // Held weakly because the application ports store this object, which would otherwise keep the
    // model alive.
    std::weak_ptr<Snatch::SnatchModel> model_;
};

// The strings are the names under which the sources are added, so their spelling, "Signl"
// included, has to match what is looked up.
void AddSignalSources() {
    using S = Module::LuaSignalSources;
    S& sources = S::Shared();
    sources.Add("SnatchLevelInfoSignl", S::FromContext<Core::SnatchLevelInfoSignl>());
    sources.Add("SnatchInfoCallBackSignal", S::FromContext<Core::SnatchInfoCallBackSignal>());
    sources.Add("SnatchNpcInfoSignal", S::FromContext<Core::SnatchNpcInfoSignal>());
    sources.Add("SnatchBattleResultSignal", S::FromContext<Core::SnatchBattleResultSignal>());
    sources.Add("SnatchRewardSignal", S::FromContext<Core::SnatchRewardSignal>());
}

// The scripts' snatch screen challenges its opponent: "act snatch-challenge <cell index>".
void AddChallengeAction(std::weak_ptr<Snatch::SnatchModel> model) {
    // n[0] is read without a size test, so the count of 1 given to Add has to cover it.
    ScriptActions::Shared().Add("snatch-challenge", 1,
                                [model](Core::ModuleContext&, const ScriptActions::Numbers& n) {
                                    const auto alive = model.lock();
                                    // The challenge is refused with false while the model is in
                                    // the ReqInfo state. A result of true means that it was handed
                                    // to the model, not that it was won.
                                    if (!alive || alive->state == Snatch::SnatchState::ReqInfo) return false;
                                    alive->Challenge(n[0]);
                                    return true;
                                });
}

} // namespace

void RegisterSnatchParts() {
    Core::ConfigManager::AddRegistrar(&Snatch::RegisterSnatchTables);
    Snatch::RegisterSnatchTemplateComponents();
    AddSignalSources();
}

void PlugSnatch(Core::ModuleContext& context, Module::UI::UiWiring& ui) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    const auto model = binder.GetOrBindSingle<Snatch::SnatchModel>();
    const std::weak_ptr<Core::NameRandomize> names = binder.GetOrBindSingle<Core::NameRandomize>();
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // The persistence service is an instance of the context, not a class the injector makes.
    model->persist = binder.GetInstance<Core::PersistService>().get();
    Snatch::SnatchPorts& ports = model->ports;
    ports.nextName = [names](int sex) {
        const auto generator = names.lock();
        return generator ? generator->NextName(sex) : std::string();
    };
    ports.vipFightCount = [user] {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        return row ? row->snatchFightCount() : 0;
    };
    // Without a battle manager no preview can open, so the close callback is run directly if it is
    // set; a caller waiting for the preview to end still goes on.
    ports.previewBattle = [battles = std::weak_ptr(binder.GetOrBindSingle<Module::Battle::BattleManager>())](
                              Module::Battle::BattleVO& battle) {
        if (const auto manager = battles.lock())
            manager->PreviewBattle(battle, Module::Battle::BattlePreviewManager::kPreviewMenuId);
        else if (battle.OnPreviewClose)
            battle.OnPreviewClose();
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    Module::UI::UiWiring* windows = &ui;
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    ports.silver = [user]() -> std::int64_t {
        const auto known = user.lock();
        return known ? known->Account.silver : 0;
    };
    const std::weak_ptr<Snatch::SnatchModel> weak = model;
    // The level is empty until the model holds snatch data, so the board can tell "not known yet"
    // from a real level.
    Module::Activity::DailyPorts::Current().snatchLevel = [weak]() -> std::optional<int> {
        const auto alive = weak.lock();
        if (!alive || !alive->snatch) return std::nullopt;
        return alive->ThisLevle();
    };
    Core::AppPorts& app = Core::AppPorts::Current();
    // The old gameStart is read as an argument before the assignment replaces it, so the earlier
    // steps end up inside the new object. Each further call of PlugSnatch would add another layer
    // around them.
    app.gameStart = std::make_shared<SnatchGameStart>(app.gameStart, weak);
    AddChallengeAction(weak);
}

} // namespace Vek::App
