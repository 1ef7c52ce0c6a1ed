#include "HorseWiring.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseKinds.h"
#include "items/horses/HorseManager.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/seals/SealKinds.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealTableRows.h"
#include "items/seals/SubSysSeal.h"
#include "player/city/ImperialCityService.h"
#include "startup/AppPorts.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::App {
namespace {

namespace Horse = Module::Horse;

// The horse skills of all heroes and the farm data, after the steps the start already had.
class HorseGameStart final : public Core::IGameStartSteps {
public:
    HorseGameStart(std::shared_ptr<Core::IGameStartSteps> inner, std::shared_ptr<Horse::HorseManager> horses)
        : inner_(std::move(inner)), horses_(std::move(horses)) {}

    void RefreshHeroMenuRedPoint() override { inner_->RefreshHeroMenuRedPoint(); }
    void RebuildHeroItems() override { inner_->RebuildHeroItems(); }
    void RefreshYokesAndHorses() override {
        inner_->RefreshYokesAndHorses();
        horses_->InitAllHeroes();
        horses_->InitHorseIdentifyData();
    }
    void RetainHeroAvatars() override { inner_->RetainHeroAvatars(); }
    void StartFeatureHooks() override { inner_->StartFeatureHooks(); }
    void RecheckAssembly() override { inner_->RecheckAssembly(); }

private:
    std::shared_ptr<Core::IGameStartSteps> inner_;
    std::shared_ptr<Horse::HorseManager> horses_;
};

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
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.now = [] { return static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup()); };
}

} // namespace

void RegisterHorseParts() {
    Core::ConfigManager::AddRegistrar(&Horse::RegisterHorseTables);
    Core::ConfigManager::AddRegistrar(&Module::Seal::RegisterSealTables);
}

void PlugHorses(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    namespace Rough = Module::Inventory::Rough;
    auto model = binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    auto factory = binder.GetOrBindSingle<Module::Inventory::ItemFactory>();
    Horse::PlugHorseKinds(*factory);
    Module::Seal::PlugSealKind(*factory);
    auto horses = binder.GetOrBindSingle<Horse::SubSysHorse>();
    auto souls = binder.GetOrBindSingle<Horse::SubSysHorseSoul>();
    auto seals = binder.GetOrBindSingle<Module::Seal::SubSysSeal>();
    model->SetSubSys(Rough::Horse, horses.get());
    model->SetSubSys(Rough::HorseSoul, souls.get());
    model->SetSubSys(Rough::SealItem, seals.get());
    binder.BindValue<Module::Seal::SealStarChange>(Module::Seal::SealSignals::starChange);
    binder.BindValue<Module::Seal::SealStripeChange>(Module::Seal::SealSignals::stripeChange);

    auto farm = binder.GetOrBindSingle<Horse::HorseFarmItem>();
    PlugFarmPorts(farm->ports);
    auto identify = binder.GetOrBindSingle<Horse::HorseIdentify>();
    identify->showSysmsg = farm->ports.showSysmsg;
    identify->addStructureHideMenu = farm->ports.addStructureHideMenu;
    identify->removeStructureHideMenu = farm->ports.removeStructureHideMenu;

    auto manager = binder.GetOrBindSingle<Horse::HorseManager>();
    Core::AppPorts& ports = Core::AppPorts::Current();
    const std::weak_ptr<Horse::HorseManager> weak = manager;
    ports.refreshHorseData = [weak] {
        if (const auto alive = weak.lock()) {
            alive->InitAllHeroes();
            alive->InitHorseIdentifyData();
        }
    };
    ports.gameStart = std::make_shared<HorseGameStart>(ports.gameStart, manager);
}

} // namespace Vek::App
