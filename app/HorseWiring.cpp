/*
 * Connects horses, horse souls and seals to the item model and to the rest of the client.
 * RegisterHorseParts adds the tables and the ride action; PlugHorses then puts the item kinds and
 * sub systems in place, and gives the farm, identify and lineage modules functions that reach the
 * city, the menus and the system messages. The farm's ports are filled first because the other two
 * copy from them. The horse manager's data is set up at game start, after the steps already
 * chained there, and again through the refreshHorseData port.
 */
#include "HorseWiring.h"

#include "ScriptActions.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/Item.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/RoughKind.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseEquipCommands.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseKinds.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseManager.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealKinds.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealTableRows.h"
#include "items/seals/SubSysSeal.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::App {
namespace {

namespace Horse = Module::Horse;

// The menu refineWindowOpen asks about. The refine window is opened under
// HorseConciseView::kMenuId, so both ids must name the same menu for that check to hold.
constexpr int kRefineMenu = 269;

// One log line per ridden horse (who rides it, how many souls it carries) and per worn seal.
void LogMounts() {
    // Hero id 0 marks a relation without a rider, which gets no line. A ridden one reads, for
    // example, "HeroHorse: hero 7 rides horse 42 with 3 souls".
    for (const Horse::HeroHorse::Ptr& relation : Horse::HeroHorse::relations) {
        if (relation->heroId == 0) continue;
        Core::Debugger::Log("HeroHorse: hero " + std::to_string(relation->heroId) + " rides horse " +
                            std::to_string(relation->horseId) + " with " +
                            std::to_string(relation->efficientSlots) + " souls");
    }
    for (const auto& [hero, seal] : Module::Seal::SubSysSeal::Seals)
        if (seal)
            Core::Debugger::Log("SubSysSeal: hero " + std::to_string(hero) + " wears seal " +
                                std::to_string(seal->UniqueId()) + " with " + std::to_string(seal->Stars()) +
                                " stars and " + std::to_string(seal->props().size()) + " attributes");
}

// The horse skills of all heroes and the farm data, after the steps the start already had.
class HorseGameStart final : public Core::ChainedGameStartSteps {
public:
    // Shares ownership of the manager, so it stays alive as long as this step is in the chain.
    HorseGameStart(std::shared_ptr<Core::IGameStartSteps> inner, std::shared_ptr<Horse::HorseManager> horses)
        : ChainedGameStartSteps(std::move(inner)), horses_(std::move(horses)) {}

    void RefreshYokesAndHorses() override {
        // The wrapped steps run first, so the horse skills are built on what they leave behind;
        // the log comes last and shows the finished state.
        ChainedGameStartSteps::RefreshYokesAndHorses();
        horses_->InitAllHeroes();
        horses_->InitHorseIdentifyData();
        LogMounts();
    }

private:
    std::shared_ptr<Horse::HorseManager> horses_;
};

// Each port looks up the city or the menu manager when it is called, so the ports can be filled
// before either exists. Until then a level row is null, a question is answered with false, and
// bubble or hiding requests are dropped.
void PlugFarmPorts(Horse::HorseFarmPorts& ports) {
    using City = Module::ImperialCity::ImperialCityService;
    ports.levelRow = [](int type, int level) -> const Horse::HorseFarmPorts::LevelRow* {
        return City::instance ? City::instance->GetLevelConfig(type, level) : nullptr;
    };
    ports.setBubble = [](int structure, int menu, const std::string& asset, int priority) {
        if (City::instance) City::instance->SetStructureBubble(structure, menu, asset, priority);
    };
    ports.addStructureHideMenu = [](int menu) {
        if (City::instance) City::instance->AddStructureHideMenu(menu);
    };
    ports.removeStructureHideMenu = [](int menu) {
        if (City::instance) City::instance->RemoveStructureHideMenu(menu);
    };
    ports.menuMayOpen = [](int menu) {
        using Menus = Module::UI::MenuManager;
        return Menus::instance && Menus::instance->CheckMenuOpen(menu);
    };
    ports.refineWindowOpen = [] {
        using Menus = Module::UI::MenuManager;
        return Menus::instance && Menus::instance->CheckMenuVisible(kRefineMenu);
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The cast cuts off the fraction: 12.9 becomes 12.
    ports.now = [] { return static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup()); };
}

// The horse screen's ride (script action "ride <hero uid> <horse uid>"): raises the
// horse equip signal for a held horse and a hero of the roster; false while either is
// unknown.
bool RideHorse(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    // Both numbers are present because the action is added with a count of 2.
    const std::uint32_t heroUid = numbers[0], horseUid = numbers[1];
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto model = binder.GetInstance<Module::Inventory::ItemModel>();
    Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
    auto horse = model ? model->Item(horseUid) : nullptr;
    auto hero = roster ? roster->Find(heroUid) : nullptr;
    // The horse must be in the item model and the hero in the roster; a missing model or roster
    // counts as unknown too.
    if (!horse || !hero) return false;
    // The signal's listeners do the equipping, so true means that the request was raised, not that
    // the hero now rides the horse.
    binder.GetOrBindSingle<Horse::EquipHorseSignal>()->Dispatch(horse, hero);
    return true;
}

} // namespace

void RegisterHorseParts() {
    Core::ConfigManager::AddRegistrar(&Horse::RegisterHorseTables);
    Core::ConfigManager::AddRegistrar(&Module::Seal::RegisterSealTables);
    ScriptActions::Shared().Add("ride", 2, &RideHorse);
}

void PlugHorses(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    namespace Rough = Module::Inventory::Rough;
    auto model = binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    auto factory = binder.GetOrBindSingle<Module::Inventory::ItemFactory>();
    // The factory learns the horse and seal kinds here, before the sub systems that hold such
    // items are set on the model.
    Horse::PlugHorseKinds(*factory);
    Module::Seal::PlugSealKind(*factory);
    auto horses = binder.GetOrBindSingle<Horse::SubSysHorse>();
    auto souls = binder.GetOrBindSingle<Horse::SubSysHorseSoul>();
    auto seals = binder.GetOrBindSingle<Module::Seal::SubSysSeal>();
    // The model is given raw pointers, and the local shared pointers end with this function, so
    // the binder must keep the three sub systems alive.
    model->SetSubSys(Rough::Horse, horses.get());
    model->SetSubSys(Rough::HorseSoul, souls.get());
    model->SetSubSys(Rough::SealItem, seals.get());
    // Binds the existing static seal signals, so code that asks the binder and code that uses
    // SealSignals meet on the same ones.
    binder.BindValue<Module::Seal::SealStarChange>(Module::Seal::SealSignals::starChange);
    binder.BindValue<Module::Seal::SealStripeChange>(Module::Seal::SealSignals::stripeChange);

    auto farm = binder.GetOrBindSingle<Horse::HorseFarmItem>();
    // Has to come before the assignments to identify and lineage below: they copy these functions,
    // and a farm port replaced later would not reach them.
    PlugFarmPorts(farm->ports);
    auto identify = binder.GetOrBindSingle<Horse::HorseIdentify>();
    identify->showSysmsg = farm->ports.showSysmsg;
    identify->addStructureHideMenu = farm->ports.addStructureHideMenu;
    identify->removeStructureHideMenu = farm->ports.removeStructureHideMenu;
    // Not a farm port, so it is made here, with the same check for a menu manager that may not
    // exist yet.
    identify->closeMenu = [](int menu) {
        if (Module::UI::MenuManager::instance) Module::UI::MenuManager::instance->CloseMenu(menu);
    };
    auto lineage = binder.GetOrBindSingle<Horse::HorseLineageModel>();
    lineage->showSysmsg = farm->ports.showSysmsg;
    lineage->addStructureHideMenu = farm->ports.addStructureHideMenu;
    lineage->removeStructureHideMenu = farm->ports.removeStructureHideMenu;
    lineage->menuMayOpen = farm->ports.menuMayOpen;
    if (auto user = binder.GetOrBindSingle<Core::UserData>()) {
        // Reads the level at each call, so level-ups are seen without plugging again. Lineage
        // copies this function, so it must be set first.
        identify->accountLevel = [user] { return static_cast<int>(user->Account.level); };
        lineage->accountLevel = identify->accountLevel;
    }
    auto redPoints = binder.GetOrBindSingle<Module::ImperialCity::ImperialCityRedPointSignal>();
    // Goes to the farm alone; identify and lineage have already taken their copies and get no
    // red-point port here.
    farm->ports.redPoint = [redPoints](int menu, bool shown) { redPoints->Dispatch(menu, shown); };

    auto manager = binder.GetOrBindSingle<Horse::HorseManager>();
    Core::AppPorts& ports = Core::AppPorts::Current();
    // The refresh port holds the manager weakly and does nothing once it is gone. It repeats the
    // two setup calls of the game start, without the log.
    const std::weak_ptr<Horse::HorseManager> weak = manager;
    ports.refreshHorseData = [weak] {
        if (const auto alive = weak.lock()) {
            alive->InitAllHeroes();
            alive->InitHorseIdentifyData();
        }
    };
    // Wraps the steps plugged so far instead of replacing them, and a later plug can wrap this one
    // in turn. Plugging the horses twice would nest two of these and run the setup twice at game
    // start.
    ports.gameStart = std::make_shared<HorseGameStart>(ports.gameStart, manager);
    // Logs the mounts again only when the signal's flag is true; other updates leave the log
    // alone.
    binder.GetOrBindSingle<Module::Inventory::UpdateHeroHorseSignal>()->AddListener([](bool horseChanged) {
        if (horseChanged) LogMounts();
    });
}

} // namespace Vek::App
