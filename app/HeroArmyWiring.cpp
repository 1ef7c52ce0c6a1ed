/*
 * Fills in the function ports, signals and raw pointers through which the barracks, formation,
 * lord skill and tavern objects reach the rest of the client. PlugHeroArmy fetches these objects
 * from the context's injection binder and hands them to one helper per feature, barracks first
 * because the formation keeps a pointer to that service. Most ports look up the menus, city or
 * factory when they are called, so they answer with a null, zero or false while the target does
 * not exist yet. The formation also adds a step to the game start chain. The script action and
 * ConfirmTeam go the other way: they find the live service in the binder and send through it,
 * provided it is initialised.
 */
#include "HeroArmyWiring.h"

#include "ScriptActions.h"

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/service/BattleManager.h"
#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "player/city/ImperialCityStructureVO.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Army = Module;

// The menu manager is looked up at each call, not captured, so the port can be set before the
// manager exists; until then closing does nothing. The wiring object itself is captured by address
// and has to outlive the port.
std::function<void(int)> CloseMenu(Module::UI::UiWiring* ui) {
    return [ui](int menuId) {
        if (Module::UI::MenuManager* menus = ui->Menus()) menus->CloseMenu(menuId);
    };
}

// Pairs the add and remove calls of the per-second event. The handle that the first function
// returns is what the second one takes to stop the counting. Without a time manager both functions
// are left empty.
Module::Hero::SecondCounter Counter(Core::TimeManager* time) {
    if (!time) return {};
    return {[time](std::function<void(std::uint32_t)> step) {
                return time->OnCounter.AddListener(std::move(step));
            },
            [time](int handle) { time->OnCounter.RemoveListener(handle); }};
}

// The game start's formation part: the retained-asset list is emptied and holds the
// fighting heroes' battle avatars, so that the first battle of a login finds them loaded.
class AvatarGameStart final : public Core::ChainedGameStartSteps {
public:
    AvatarGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                    std::weak_ptr<Army::UIFormation::FormationModel> formation)
        : ChainedGameStartSteps(std::move(inner)), formation_(std::move(formation)) {}

    void RetainHeroAvatars() override {
        // The wrapped steps run first, since the port called next clears the retained list before
        // it adds the avatars; assets retained after that clearing are the ones that stay.
        ChainedGameStartSteps::RetainHeroAvatars();
        // The model is held weakly, so this step does not prolong its life, and the chain still
        // works when the model is gone or its port is not set.
        if (const auto model = formation_.lock(); model && model->ports.retainFightingAvatars)
            model->ports.retainFightingAvatars();
    }

private:
    std::weak_ptr<Army::UIFormation::FormationModel> formation_;
};

void PlugBarracks(Engine::InjectionBinder& binder, Army::BarrackTech::BarrackTechService& barrack,
                  Module::UI::UiWiring* ui, Core::TimeManager* time,
                  Module::ImperialCity::ImperialCityService* city) {
    using Army::BarrackTech::BarrackTechService;
    barrack.packetManager = Core::PacketManager::Instance();
    barrack.initSignal = binder.GetOrBindSingle<Army::BarrackTech::BarrackTechInitSignal>();
    barrack.voChangeSignal = binder.GetOrBindSingle<Army::BarrackTech::BarrackTechVOChangeSignal>();
    // The technologies' attribute list joins the account's lists, which every hero binds.
    if (auto user = binder.GetOrBindSingle<Core::UserData>())
        barrack.commonProps = user->Account.commonProps.get();
    barrack.ports.closeMenu = CloseMenu(ui);
    barrack.ports.counter = Counter(time);
    // Without a city the level and capacity ports stay empty and structure changes are not
    // followed; the ports set above work regardless.
    if (!city) return;
    barrack.ports.barrackLevel = [city] { return city->BarrackLevel(); };
    // Read from the structure's current level at call time, so an upgrade shows at once. A
    // structure that is unknown or has no level row counts as capacity 0.
    barrack.ports.maxTimeCapacity = [city] {
        const auto* vo = city->GetStructureVO(BarrackTechService::kBarrackStructure);
        return vo && vo->currentLevelConfig ? vo->currentLevelConfig->maxCapacity() : 0;
    };
    // The listener keeps the service's plain address, so the service must live as long as this
    // signal can fire. It passes on the id of whichever structure changed and leaves the choice of
    // the relevant ones to onBarrackChange.
    if (city->voChangeSignal)
        city->voChangeSignal->AddListener(
            [service = &barrack](Module::ImperialCity::ImperialCityStructureVO* vo) {
                if (vo) service->onBarrackChange(vo->id);
            });
}

void PlugFormation(Engine::InjectionBinder& binder, Army::UIFormation::FormationModel& model,
                   Army::BarrackTech::BarrackTechService& barrack, Module::UI::UiWiring* ui) {
    namespace F = Army::UIFormation;
    model.pm = Core::PacketManager::Instance();
    model.barrack = &barrack;
    model.heroLegendChange = &Module::Hero::HeroLineMessages::heroLegendChange;
    model.formationChange = binder.GetOrBindSingle<F::FormationChangeSignal>();
    model.formationTechChange = binder.GetOrBindSingle<F::FormationTechChangeSignal>();
    model.formationHeroChange = binder.GetOrBindSingle<F::FormationHeroChangeSignal>();
    auto layouts = binder.GetOrBindSingle<Module::Battle::BundleProvider>();
    // The lambda shares ownership of the provider. A null answer covers the time before the
    // layouts are loaded, when the provider is not asked at all.
    model.ports.layoutOf = [layouts](int id) -> const Module::Battle::FormationData* {
        return layouts->IsLoaded() ? layouts->GetFormationData(id) : nullptr;
    };
    model.ports.closeMenu = CloseMenu(ui);
    model.ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    if (auto user = binder.GetOrBindSingle<Core::UserData>())
        model.ports.accountLevel = [user] { return user->Account.level; };
    // The fighting heroes' battle avatars stay loaded between battles: a legend hero's
    // extended one when the optional content is there.
    const std::weak_ptr<Module::Battle::BattleManager> battles =
        binder.GetOrBindSingle<Module::Battle::BattleManager>();
    model.ports.retainFightingAvatars = [battles] {
        Core::AssetManager* assets = Core::AssetManager::instance;
        const auto battle = battles.lock();
        // Leaves before the reset when a piece is missing, so the list of an earlier call is kept
        // instead of being emptied with nothing to put in its place.
        if (!assets || !battle || !Module::Hero::UserHeroData::instance) return;
        // Clearing first drops the avatars of heroes who no longer fight; without it the list
        // would keep growing as the formation changes.
        assets->ResetPersist();
        int kept = 0;
        for (const auto& hero : Module::Hero::UserHeroData::instance->GetFights()) {
            const Module::Battle::HeroData* data = battle->GetHeroData(static_cast<int>(hero->config.id()));
            // A hero without battle data is skipped and not counted, so the logged number can be
            // lower than the number of fighting heroes.
            if (!data) continue;
            // Both conditions must hold: a legend hero without the optional content falls back to
            // the ordinary loader, like any other hero.
            const bool extended = hero->isLegend() && assets->HasOptional();
            assets->AddPersist((extended ? data->assetLoaderEx : data->assetLoader).assetGUID);
            ++kept;
        }
        Core::Debugger::Log("Formation: the battle avatars of " + std::to_string(kept) +
                            " fighting heroes stay loaded");
    };
}

void PlugLordSkills(Army::MasterSkill::MasterSkillService& skills, Module::UI::UiWiring* ui,
                    Module::ImperialCity::ImperialCityService* city) {
    skills.packetManager = Core::PacketManager::Instance();
    skills.ports.isMenuOpen = [ui](int menuId) {
        Module::UI::MenuManager* menus = ui->Menus();
        return menus && menus->CheckMenuOpen(menuId, false);
    };
    skills.ports.isMenuVisible = [ui](int menuId) {
        Module::UI::MenuManager* menus = ui->Menus();
        return menus && menus->CheckMenuVisible(menuId);
    };
    skills.ports.closeMenu = CloseMenu(ui);
    // The bubble and the red point are drawn on the city, so without one these two ports stay
    // empty while the menu ports remain usable.
    if (!city) return;
    skills.ports.setBubble = [city](int structure, int menuId, const std::string& asset, int priority) {
        city->SetStructureBubble(structure, menuId, asset, priority);
    };
    skills.ports.redPoint = [city](int menuId, bool on) {
        if (city->imperialCityRedPointSignal) city->imperialCityRedPointSignal->Dispatch(menuId, on);
    };
}

void PlugTavern(Engine::InjectionBinder& binder, Module::Hero::HeroGrogshopModel& tavern,
                Core::TimeManager* time) {
    tavern.ports.makeItem = [](int id, int count) -> std::shared_ptr<Module::CommonUI::Item> {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!factory) return nullptr;
        return factory->MakeItem(id, count);
    };
    // Fetched once here, unlike the factory above, which is looked up per call. If the binder has
    // no item model at this moment, ownItem keeps answering null.
    auto items = binder.GetInstance<Module::Inventory::ItemModel>();
    tavern.ports.ownItem = [items](int id) -> std::shared_ptr<Module::CommonUI::Item> {
        if (!items) return nullptr;
        return items->GetItemOrMake(id);
    };
    tavern.ports.counter = Counter(time);
}

} // namespace

namespace {

// The barracks window's level-up of a technology ("tech-up <technology id>"); false
// before the service is up.
bool TechLevelUp(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    // The action is registered with one number, which is the index read here: "tech-up 12" asks
    // for technology 12.
    const int techId = static_cast<int>(numbers[0]);
    auto barrack = context.injectionBinder().GetInstance<Army::BarrackTech::BarrackTechService>();
    // True means that the request was handed to the service, not that the level rose.
    if (!barrack || barrack->Status() != Core::InitState::Inited) return false;
    barrack->SendBarrackTechLevelUp(techId);
    return true;
}

} // namespace

void RegisterHeroArmyParts() {
    ScriptActions::Shared().Add("tech-up", 1, &TechLevelUp);
    Core::ConfigManager::AddRegistrar(&Army::UIFormation::RegisterFormationTables);
    Core::ConfigManager::AddRegistrar(&Army::BarrackTech::RegisterBarrackTechTables);
    Core::ConfigManager::AddRegistrar(&Army::MasterSkill::RegisterMasterSkillTables);
}

void PlugHeroArmy(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
                  Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto barrack = binder.GetOrBindSingle<Army::BarrackTech::BarrackTechService>();
    // Has to precede the formation's wiring only in that both use the same service object; the
    // formation stores its address, so the binder's single instance must be the one passed to
    // both.
    PlugBarracks(binder, *barrack, &ui, time, city);
    auto formation = binder.GetOrBindSingle<Army::UIFormation::FormationModel>();
    PlugFormation(binder, *formation, *barrack, &ui);
    Core::AppPorts& app = Core::AppPorts::Current();
    // The current steps become the inner part of the new ones, so steps installed earlier still
    // run. Calling this function again would wrap the chain once more and repeat the avatar step.
    app.gameStart = std::make_shared<AvatarGameStart>(app.gameStart, formation);
    auto skills = binder.GetOrBindSingle<Army::MasterSkill::MasterSkillService>();
    skills->initSignal = binder.GetOrBindSingle<Army::MasterSkill::MasterSkillInitSignal>();
    skills->updateSignal = binder.GetOrBindSingle<Army::MasterSkill::MasterSkillUpdateSignal>();
    skills->equipSignal = binder.GetOrBindSingle<Army::MasterSkill::MasterSkillEquipSignal>();
    PlugLordSkills(*skills, &ui, city);
    PlugTavern(binder, *binder.GetOrBindSingle<Module::Hero::HeroGrogshopModel>(), time);
}

bool ConfirmTeam(Core::ModuleContext& context, const std::vector<std::uint32_t>& uids, int formationId) {
    auto model = context.injectionBinder().GetInstance<Army::UIFormation::FormationModel>();
    Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
    if (!model || model->Status() != Core::InitState::Inited || !roster) return false;
    Army::UIFormation::Team team{};
    // The position in uids is the slot in the team. Uids beyond the team's size are ignored, and
    // slots beyond the end of uids keep the value they were initialised with.
    for (std::size_t i = 0; i < team.size() && i < uids.size(); ++i) team[i] = roster->Find(uids[i]);
    return model->ConfirmTeam(team, formationId);
}

} // namespace Vek::App
