/*
 * Builds the objects behind the heroes' item attributes, links them to one another and makes the
 * game start recompute them. RegisterHeroItemParts only hands over a script action and table
 * registrars, while PlugHeroItems does the linking on a live context. The parts refer to each
 * other by raw pointer and rely on the binder to keep them alive, whereas most callbacks stored in
 * the item model hold weak pointers and do nothing once their target is gone. At run time those
 * callbacks carry item, equipment and accessory changes to the lists, and HeroItemsGameStart runs
 * the full rebuild after the steps that were already plugged.
 */
#include "HeroItemsWiring.h"

#include "ScriptActions.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/UserHeroData.h"
#include "hud/HudRegistration.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryKind.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessorySignals.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentKind.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/HeroItemProp.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/equipwin/HeroEquipWatch.h"
#include "items/jewels/JewelKind.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/PropList.h"
#include "startup/AppPorts.h"

namespace Vek::App {
namespace {

namespace Inventory = Module::Inventory;
using Module::Hero::UserHeroData;

// Null entries are skipped, so the result can be shorter than the hero list; the order of the rest
// is kept.
std::vector<std::uint32_t> UidsOf(const UserHeroData::HeroList& heroes) {
    std::vector<std::uint32_t> uids;
    for (const auto& hero : heroes)
        if (hero) uids.push_back(hero->uid());
    return uids;
}

// Gives 0 when there is no roster, when the uid is not in it, or when the hero has no property
// object, so the log lines below can call it without checks.
int HeroBattlePoints(std::uint32_t uid) {
    const auto hero = UserHeroData::instance ? UserHeroData::instance->Find(uid) : nullptr;
    return hero && hero->heroProp ? static_cast<int>(hero->heroProp->BattlePoints()) : 0;
}

// The game start's item part: after the steps it already had, every hero's lists anew.
class HeroItemsGameStart final : public Core::ChainedGameStartSteps {
public:
    // The inner steps go to the base class, whose RebuildHeroItems runs them; the other arguments
    // are shared, so this object keeps them alive for as long as it is the plugged game start.
    HeroItemsGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                       std::shared_ptr<Inventory::HeroItemProp> props,
                       std::shared_ptr<Inventory::HeroEquipState> states,
                       std::shared_ptr<Inventory::HeroEquipSet> sets,
                       std::shared_ptr<Inventory::ItemFactory> factory,
                       std::shared_ptr<Inventory::SubSysJewel> jewels)
        : ChainedGameStartSteps(std::move(inner)),
          props_(std::move(props)),
          states_(std::move(states)),
          sets_(std::move(sets)),
          factory_(std::move(factory)),
          jewels_(std::move(jewels)) {}

    // The order matters: the earlier steps run first, then the equipment states, then the worn
    // sets and signets, and only after these are the lists marked, because a list computed sooner
    // would miss them.
    void RebuildHeroItems() override {
        ChainedGameStartSteps::RebuildHeroItems();
        states_->InitAllHeroes();
        // The check guards the log line only; the rebuild itself goes on without the jewels.
        if (jewels_)
            Core::Debugger::Log("SubSysJewel: " + std::to_string(jewels_->ItemList().size()) +
                                " jewels mounted, " + std::to_string(jewels_->JewelInPack(kDemoJewelType)) +
                                " of type " + std::to_string(kDemoJewelType) + " in the pack");
        Core::Debugger::Log("HeroEquipState: " + std::to_string(states_->States()) +
                            " heroes, equipment mark " + (states_->equipable ? "on" : "off"));
        // Game start counts the worn sets anew; the lists then read them.
        UserHeroData* roster = UserHeroData::instance;
        // Without a roster the sets are still initialised, with an empty uid list, instead of
        // being skipped.
        sets_->InitData(roster ? UidsOf(roster->GetAllRef()) : std::vector<std::uint32_t>{});
        // The signet table goes in before DirtyAll so that the recomputed lists can use it. With
        // no config manager the lists keep whatever signets they had.
        if (factory_->configManager)
            props_->SetSignets(
                factory_->configManager->GetConfig<std::int32_t, Core::PB::SignetConfig>().get());
        props_->DirtyAll();
        props_->ForEach([](Inventory::SingleHeroItemProp& bundle) {
            const std::size_t equip = bundle.EquipProp()->props().size();
            const std::size_t horse = bundle.HorseProp()->props().size();
            const std::size_t seal = bundle.SealProp()->props().size();
            const std::size_t accessory = bundle.AccessoryProp()->props().size();
            // Heroes with nothing in the four lists get no line. Sizes 3, 0, 1 and 0 add up to 4
            // and are logged; four zeros return here.
            if (equip + horse + seal + accessory == 0) return;
            Core::Debugger::Log("HeroItemProp: hero " + std::to_string(bundle.heroId()) + " equipment list " +
                                std::to_string(equip) + ", horse list " + std::to_string(horse) +
                                ", seal list " + std::to_string(seal) + ", accessory list " +
                                std::to_string(accessory) + ", battle points " +
                                std::to_string(HeroBattlePoints(bundle.heroId())));
        });
        Core::Debugger::Log("HeroItemProp: item lists of " + std::to_string(props_->Bundles()) +
                            " heroes recomputed; total battle points " +
                            std::to_string(roster ? roster->TotalBattlePoints() : 0));
    }

private:
    // Shared ownership matters because the game start port can outlive the function that created
    // these objects.
    std::shared_ptr<Inventory::HeroItemProp> props_;
    std::shared_ptr<Inventory::HeroEquipState> states_;
    std::shared_ptr<Inventory::HeroEquipSet> sets_;
    std::shared_ptr<Inventory::ItemFactory> factory_;
    std::shared_ptr<Inventory::SubSysJewel> jewels_;
    // The demo's rubies, counted in the game start's line.
    static constexpr int kDemoJewelType = 2;
};

} // namespace

namespace {

// The accessory page's enhancement by one level ("accessory-enhance <hero uid> <index 0
// to 2>"); false while the hero has no accessories.
bool EnhanceAccessory(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    // Both reads rely on the action being registered with two numbers in RegisterHeroItemParts.
    const std::uint32_t heroUid = numbers[0], index = numbers[1];
    auto model = context.injectionBinder().GetInstance<Module::AccessoryModel>();
    const Inventory::HeroAccessory* record = model ? model->GetHeroAccessory(heroUid) : nullptr;
    // The index is unsigned, so one upper check covers the whole range: 2 passes, 3 is refused.
    // The record is tested first because a hero may have none.
    if (!record || !record->Accessorys() ||
        index >= static_cast<std::uint32_t>(Inventory::HeroAccessory::ACC_SLOTS))
        return false;
    // True means only that the request was made for one level. The outcome shows up later, through
    // the heroAccessoryChange listener at the end of PlugHeroItems.
    model->SendAccessoryEnhance(heroUid, index, 1);
    return true;
}

} // namespace

// Only function addresses are passed on here, so neither the action nor the registrars run at this
// point.
void RegisterHeroItemParts() {
    ScriptActions::Shared().Add("accessory-enhance", 2, &EnhanceAccessory);
    Core::ConfigManager::AddRegistrar(&Inventory::RegisterEquipmentTables);
    Core::ConfigManager::AddRegistrar(&Inventory::RegisterAccessoryTables);
}

// Meant to run once per context. A second call would wrap the game start around the first wrapper
// and add the listeners again, so rebuilds and log lines would be doubled.
void PlugHeroItems(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto factory = binder.GetOrBindSingle<Inventory::ItemFactory>();
    auto jewels = binder.GetOrBindSingle<Inventory::SubSysJewel>();
    // The kinds receive the jewel subsystem while its pack, equipment and factory are still unset;
    // those are filled in further down, before the game start uses them.
    Inventory::PlugEquipmentKind(*factory, jewels.get());
    Inventory::PlugJewelKind(*factory);
    Inventory::PlugAccessoryKind(*factory, jewels.get());
    // Unlike the binder's singles, this object is held only by the local pointer until BindValue
    // near the end, so the weak pointers taken before that depend on this function still running.
    auto props = std::make_shared<Inventory::HeroItemProp>();
    auto model = binder.GetOrBindSingle<Inventory::ItemModel>();
    // Copied once, so the item model must already have its pack; a pack assigned to the model
    // later would not reach the lists.
    props->pack = model->pack;
    auto equipment = binder.GetOrBindSingle<Inventory::SubSysEquipment>();
    model->SetSubSys(Inventory::Rough::Equipment, equipment.get());
    jewels->pack = model->pack;
    jewels->equipment = equipment.get();
    jewels->factory = factory.get();
    model->SetSubSys(Inventory::Rough::Jewel, jewels.get());
    props->equipment = equipment.get();
    auto sets = binder.GetOrBindSingle<Inventory::HeroEquipSet>();
    sets->equipment = equipment.get();
    // Equipment and sets point at each other, so both have to exist before either link is made.
    equipment->eqset = sets.get();
    props->eqset = sets.get();
    // The callback stored in the check holds the lists weakly: it does not prolong their life, and
    // a mark that comes after they are gone is dropped.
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
    // The subsystem pointer is taken once, but the silver is counted anew on each call; without a
    // currency subsystem the answer is 0.
    states->silver = [currency] { return currency ? currency->Count(Core::CurrencyType::Silver) : 0; };
    // The roster instance is looked up on each call, so one created after this wiring is still
    // found; until then the list is empty.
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
        // Each target is locked on its own, so the loss of one does not keep the other from being
        // cleared.
        model->ports.heroItemsClear = [weak, lists] {
            if (const auto alive = weak.lock()) alive->Clear();
            if (const auto alive = lists.lock()) alive->Clear();
        };
    }
    props->herostate = states.get();
    // The hero code watches held counts and worn equipment through the item port.
    {
        const std::weak_ptr<Inventory::HeroItemProp> lists = props;
        model->ports.itemCountChange = [lists](int itemId) {
            if (const auto alive = lists.lock()) alive->NotifyItemChange(itemId);
        };
        // Passes the check's equipment change on to the lists' own signal, so hero code can listen
        // there without knowing the item model.
        if (model->check)
            model->check->heroEquipChangeSignal->AddListener([lists](std::uint32_t heroUid) {
                if (const auto alive = lists.lock()) alive->heroEquipChange.Dispatch(heroUid);
            });
        // The subsystem may share its signal with the check. Listening to the same signal twice
        // would dispatch heroEquipChange twice for a single change, so the second listener is
        // added only for a different signal or when there is no check.
        if (equipment->heroeqchange &&
            (!model->check || equipment->heroeqchange != model->check->heroEquipChangeSignal))
            equipment->heroeqchange->AddListener([lists](std::uint32_t heroUid) {
                if (const auto alive = lists.lock()) alive->heroEquipChange.Dispatch(heroUid);
            });
    }
    auto accessories = binder.GetOrBindSingle<Module::AccessoryModel>();
    accessories->itemFactory = factory.get();
    accessories->configManager = factory->configManager;
    accessories->itemCheck = model->check;
    accessories->herostate = states.get();
    // Copies the callback, so this line has to stay after the assignment of states->fighters;
    // otherwise an empty one would be copied.
    accessories->fighters = states->fighters;
    states->jewels = jewels.get();
    states->accessories = accessories.get();
    // The port is read at call time, so accountLevel may be plugged after this line. Until then,
    // or once the model is gone, the level is 0.
    states->lordLevel = [weakModel = std::weak_ptr<Inventory::ItemModel>(model)] {
        const auto alive = weakModel.lock();
        return alive && alive->ports.accountLevel ? alive->ports.accountLevel() : 0;
    };
    jewels->accessoryModel = accessories.get();
    props->accessoryModel = accessories.get();
    // From here the binder shares ownership of the states, which the raw herostate pointers set
    // above depend on.
    binder.BindValue<Inventory::HeroEquipState>(states);
    // The equipment red point and arrow on hero heads follow these states.
    binder.BindValue<Inventory::HeroEquipWatch>(std::make_shared<Inventory::HeroEquipWatch>(states));
    binder.BindValue<Inventory::HeroItemProp>(props);
    Module::Hero::IHeroItems::Plug(props);
    Core::AppPorts& ports = Core::AppPorts::Current();
    // The current steps are passed in as the inner ones before the port is overwritten. Assigning
    // without wrapping them would drop every step plugged earlier.
    ports.gameStart =
        std::make_shared<HeroItemsGameStart>(ports.gameStart, props, states, sets, factory, jewels);
    // Each accessory change message as the client applied it, with the hero's new battle points.
    accessories->heroAccessoryChange->AddListener(
        [weakModel = std::weak_ptr<Module::AccessoryModel>(accessories)](std::uint32_t hero) {
            // The listener sits on the model's own signal, so it holds the model weakly; a strong
            // pointer could keep the model alive through itself.
            const auto alive = weakModel.lock();
            const Inventory::HeroAccessory* record = alive ? alive->GetHeroAccessory(hero) : nullptr;
            if (!record || !record->Accessorys()) return;
            std::string levels;
            // The separator is added only when text is already there: levels 3, 0 and 5 become "3,
            // 0, 5".
            for (const auto& accessory : *record->Accessorys())
                levels += (levels.empty() ? "" : ", ") + std::to_string(accessory->Enhance());
            Core::Debugger::Log("AccessoryModel: hero " + std::to_string(hero) + " accessories at levels " +
                                levels + ", battle points " + std::to_string(HeroBattlePoints(hero)));
        });
}

} // namespace Vek::App
