#include "HeroItemsWiring.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "hud/HudRegistration.h"
#include "items/accessories/AccessoryKind.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentKind.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/HeroItemProp.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/jewels/JewelKind.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/PropList.h"
#include "startup/AppPorts.h"

namespace Vek::App {
namespace {

namespace Inventory = Module::Inventory;
using Module::Hero::UserHeroData;

std::vector<std::uint32_t> UidsOf(const UserHeroData::HeroList& heroes) {
    std::vector<std::uint32_t> uids;
    for (const auto& hero : heroes)
        if (hero) uids.push_back(hero->uid());
    return uids;
}

// The game start's item part: after the steps it already had, every hero's lists anew.
class HeroItemsGameStart final : public Core::IGameStartSteps {
public:
    HeroItemsGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                       std::shared_ptr<Inventory::HeroItemProp> props,
                       std::shared_ptr<Inventory::HeroEquipState> states,
                       std::shared_ptr<Inventory::HeroEquipSet> sets,
                       std::shared_ptr<Inventory::ItemFactory> factory)
        : inner_(std::move(inner)),
          props_(std::move(props)),
          states_(std::move(states)),
          sets_(std::move(sets)),
          factory_(std::move(factory)) {}

    void RefreshHeroMenuRedPoint() override { inner_->RefreshHeroMenuRedPoint(); }
    void RebuildHeroItems() override {
        inner_->RebuildHeroItems();
        states_->InitAllHeroes();
        Core::Debugger::Log("HeroEquipState: " + std::to_string(states_->States()) +
                            " heroes, equipment mark " + (states_->equipable ? "on" : "off"));
        // Game start counts the worn sets anew; the lists then read them.
        if (factory_->configManager)
            sets_->setConfig =
                factory_->configManager->GetConfig<std::int32_t, Core::PB::ItemSetConfig>().get();
        UserHeroData* roster = UserHeroData::instance;
        sets_->InitData(roster ? UidsOf(roster->GetAllRef()) : std::vector<std::uint32_t>{});
        props_->DirtyAll();
        props_->ForEach([](Inventory::SingleHeroItemProp& bundle) {
            const std::size_t equip = bundle.EquipProp()->props().size();
            const std::size_t horse = bundle.HorseProp()->props().size();
            const std::size_t seal = bundle.SealProp()->props().size();
            if (equip + horse + seal == 0) return;
            Core::Debugger::Log("HeroItemProp: hero " + std::to_string(bundle.heroId()) + " equipment list " +
                                std::to_string(equip) + ", horse list " + std::to_string(horse) +
                                ", seal list " + std::to_string(seal));
        });
        Core::Debugger::Log("HeroItemProp: item lists of " + std::to_string(props_->Bundles()) +
                            " heroes recomputed; total battle points " +
                            std::to_string(roster ? roster->TotalBattlePoints() : 0));
    }
    void RefreshYokesAndHorses() override { inner_->RefreshYokesAndHorses(); }
    void RetainHeroAvatars() override { inner_->RetainHeroAvatars(); }
    void StartFeatureHooks() override { inner_->StartFeatureHooks(); }
    void RecheckAssembly() override { inner_->RecheckAssembly(); }

private:
    std::shared_ptr<Core::IGameStartSteps> inner_;
    std::shared_ptr<Inventory::HeroItemProp> props_;
    std::shared_ptr<Inventory::HeroEquipState> states_;
    std::shared_ptr<Inventory::HeroEquipSet> sets_;
    std::shared_ptr<Inventory::ItemFactory> factory_;
};

} // namespace

void RegisterHeroItemParts() {
    Core::ConfigManager::AddRegistrar(&Inventory::RegisterEquipmentTables);
    Core::ConfigManager::AddRegistrar(&Inventory::RegisterAccessoryTables);
}

void PlugHeroItems(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto factory = binder.GetOrBindSingle<Inventory::ItemFactory>();
    auto jewels = binder.GetOrBindSingle<Inventory::SubSysJewel>();
    Inventory::PlugEquipmentKind(*factory, jewels.get());
    Inventory::PlugJewelKind(*factory);
    Inventory::PlugAccessoryKind(*factory, jewels.get());
    auto props = std::make_shared<Inventory::HeroItemProp>();
    auto model = binder.GetOrBindSingle<Inventory::ItemModel>();
    props->pack = model->pack;
    auto equipment = binder.GetOrBindSingle<Inventory::SubSysEquipment>();
    model->SetSubSys(Inventory::Rough::Equipment, equipment.get());
    jewels->pack = model->pack;
    jewels->equipment = equipment.get();
    jewels->factory = factory.get();
    model->SetSubSys(Inventory::Rough::Jewel, jewels.get());
    props->equipment = equipment.get();
    auto sets = std::make_shared<Inventory::HeroEquipSet>();
    sets->equipment = equipment.get();
    equipment->eqset = sets.get();
    props->eqset = sets.get();
    binder.BindValue<Inventory::HeroEquipSet>(sets);
    if (model->check) {
        const std::weak_ptr<Inventory::HeroItemProp> weak = props;
        model->check->battlePointDirty = [weak](std::uint32_t heroUid, int flags) {
            if (const auto alive = weak.lock()) alive->Dirty(heroUid, flags);
        };
    }
    auto states = std::make_shared<Inventory::HeroEquipState>();
    states->equipment = equipment.get();
    states->signal = &Module::MainUI::HudWiring::MarkSignal();
    Inventory::SubSysCurrency* currency = model->currency;
    states->silver = [currency] { return currency ? currency->Count(Core::CurrencyType::Silver) : 0; };
    states->roster = [] {
        return UserHeroData::instance ? UidsOf(UserHeroData::instance->GetAllRef())
                                      : std::vector<std::uint32_t>{};
    };
    states->fighters = [] {
        return UserHeroData::instance ? UidsOf(UserHeroData::instance->GetFights())
                                      : std::vector<std::uint32_t>{};
    };
    {
        const std::weak_ptr<Inventory::HeroEquipState> weak = states;
        model->ports.heroEquipUpdate = [weak] {
            if (const auto alive = weak.lock()) alive->Update();
        };
        const std::weak_ptr<Inventory::HeroItemProp> lists = props;
        model->ports.heroItemsClear = [weak, lists] {
            if (const auto alive = weak.lock()) alive->Clear();
            if (const auto alive = lists.lock()) alive->Clear();
        };
    }
    props->herostate = states.get();
    auto accessories = binder.GetOrBindSingle<Module::AccessoryModel>();
    accessories->itemFactory = factory.get();
    accessories->configManager = factory->configManager;
    accessories->itemCheck = model->check;
    accessories->herostate = states.get();
    accessories->fighters = states->fighters;
    jewels->accessoryModel = accessories.get();
    props->accessoryModel = accessories.get();
    binder.BindValue<Inventory::HeroEquipState>(states);
    binder.BindValue<Inventory::HeroItemProp>(props);
    Module::Hero::IHeroItems::Plug(props);
    Core::AppPorts& ports = Core::AppPorts::Current();
    ports.gameStart = std::make_shared<HeroItemsGameStart>(ports.gameStart, props, states, sets, factory);
}

} // namespace Vek::App
