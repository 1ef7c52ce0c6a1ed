/*
 * Connects the inventory, bag, forge, gem and jewel windows to the rest of the client by filling
 * their port structures with small callbacks. The work runs in three stages: registration of
 * tables and window classes, then the plugging of models and windows, then the parts that need the
 * home city. The binder hands the stages their shared single instances, so the city stage extends
 * the ports of the same item model. Callbacks look up the menu manager when they run, and mostly
 * hold models weakly, while the UI wiring, HUD and city are held by bare pointer and must outlive
 * them.
 */
#include "ItemWiring.h"

#include "ItemDetailWiring.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/HeroSelectView.h"
#include "hud/MainUIService.h"
#include "hud/MainUISignals.h"
#include "items/bag/BagServices.h"
#include "items/bag/BagWindows.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemInjectables.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTables.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleView.h"
#include "items/forge/ForgeInjectables.h"
#include "items/gemrefine/GemRefineService.h"
#include "items/gemrefine/GemRefineTables.h"
#include "items/gemrefine/GemRefineWindows.h"
#include "items/horses/HorseFarmItem.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "items/jewelview/GemInfo.h"
#include "items/jewelview/JewelDevourView.h"
#include "items/sources/SourceWindows.h"
#include "net/PacketManager.h"
#include "player/CurrencyStore.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {
namespace {

namespace Inventory = Module::Inventory;

// The game start's part of the inventory and of the account's currency mirror.
class ItemGameStart final : public Core::IGameStartSteps {
public:
    // The model and currency must not be null, as the steps use them unchecked; the time manager
    // may be null.
    ItemGameStart(std::shared_ptr<Inventory::ItemModel> model,
                  std::shared_ptr<Inventory::SubSysCurrency> currency, Core::TimeManager* time)
        : model_(std::move(model)), currency_(std::move(currency)), time_(time) {}

    // Every game start: the way back to login dropped the session's per-frame hooks.
    void StartFeatureHooks() override {
        // The currency timer needs no time manager from this class, so it is started before the
        // null test; only the expiry check is skipped without one.
        currency_->InitTimer();
        if (!time_) return;
        // Drops the hook of the previous start before adding a new one. Without this, a second
        // start whose old hook had survived would run CheckExpiry twice per update.
        time_->OnUpdate.RemoveListener(expiryHook_);
        expiryHook_ = time_->OnUpdate.AddListener([weak = std::weak_ptr(model_)] {
            if (const auto alive = weak.lock()) alive->CheckExpiry();
        });
    }
    // Does nothing when the model has no assembly watcher.
    void RecheckAssembly() override {
        if (model_->awatch) model_->awatch->Check();
    }

private:
    std::shared_ptr<Inventory::ItemModel> model_;
    std::shared_ptr<Inventory::SubSysCurrency> currency_;
    // Not owned: the time manager must outlive this object, which the application's ports keep for
    // every later game start.
    Core::TimeManager* time_;
    Engine::ListenerId expiryHook_ = 0;
};

// The bag's and the forge's windows share the inventory, the request sender and the system messages.
void PlugBag(Engine::InjectionBinder& binder, Inventory::ItemModel& model, Module::UI::UiWiring* windows) {
    // Static because BagServices::current keeps its address after this function returns. The bare
    // pointers put into it are not owned either, so the pack, farm item and model have to be kept
    // alive elsewhere.
    static Inventory::BagServices bag;
    bag.items = &model;
    bag.pack = binder.GetOrBindSingle<Inventory::SubSysPack>().get();
    bag.packets = Core::PacketManager::Instance();
    // Read once, at plugging, unlike the hero choice below, which asks the UI wiring again at each
    // opening.
    bag.menus = windows->Menus();
    bag.horseFarm = binder.GetOrBindSingle<Module::Horse::HorseFarmItem>().get();
    bag.showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // Copies the plain strings into the message's own argument type. The number the message hands
    // back is dropped, as onConfirm takes none.
    bag.confirm = [](int id, std::vector<std::string> args, std::function<void()> onConfirm) {
        Module::Sysmsg::SysmsgManager::Args shown(args.begin(), args.end());
        Module::Sysmsg::SysmsgManager::Execute(
            id, [onConfirm = std::move(onConfirm)](int) { onConfirm(); }, std::move(shown));
    };
    bag.updatePackView = binder.GetOrBindSingle<Inventory::UpdatePackViewSignal>();
    bag.showGetItem = binder.GetOrBindSingle<Inventory::ShowGetItemSignal>();
    bag.itemSource = binder.GetOrBindSingle<Inventory::ItemSourceSignal>();
    // Turns the bag's hero ids into the hero objects the selection window shows. An id for which
    // no hero can be made is left out: of three ids with one unknown, the window gets two heroes.
    bag.openHeroSelect = [windows](Inventory::HeroSelection selection, int count) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        Module::UIFormation::HeroSelectVO choice;
        for (const int heroId : selection.heroIds)
            if (auto hero = Module::Hero::HeroInfo::CreateInstance(heroId))
                choice.infos.push_back(std::move(hero));
        // Translates the choice back from a hero object to its configuration id, which is what the
        // bag's callback takes. A null hero, or a selection without a callback, ends here quietly.
        choice.onSelect =
            [chosen = std::move(selection.onChosen)](const std::shared_ptr<Module::Hero::HeroInfo>& hero) {
                if (hero && chosen) chosen(hero->config.id());
            };
        // The window's parameters travel as an untyped list, so order and types are a contract
        // with the view: first the HeroSelectVO, then the count as an int.
        menus->OpenMenu(
            Module::UIFormation::HeroSelectView::kMenuId,
            std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(choice), count}));
    };
    // Held weakly so the static bag does not prolong the account's life; with the account gone the
    // answer is false.
    bag.ownsAvatar = [user = std::weak_ptr(binder.GetOrBindSingle<Core::UserData>())](int n) {
        const auto alive = user.lock();
        return alive && alive->Account.hasAvatar(n);
    };
    // Published once the fields are filled, so code reading the current services does not meet a
    // half-filled set.
    Inventory::BagServices::current = &bag;

    static Module::Forge::ForgeServices forge;
    forge.model = binder.GetOrBindSingle<Module::Forge::AssembleModel>().get();
    forge.items = &model;
    forge.itemChange = binder.GetOrBindSingle<Inventory::OmniItemChangeSiganl>();
    forge.assembleChange = binder.GetOrBindSingle<Inventory::AssembleChangeSignal>();
    // Reuses the bag's signal, so this has to come after the bag is filled. Bag and forge then
    // redraw on the same pack change.
    forge.packChange = bag.updatePackView;
    Module::Forge::ForgeServices::current = &forge;
}

} // namespace

// The table functions are passed by address, not called here; the template components are
// registered at once.
void RegisterItemParts() {
    Core::ConfigManager::AddRegistrar(&Inventory::RegisterItemTables);
    Inventory::RegisterItemTemplateComponents();
    Inventory::RegisterBagTemplateComponents();
    Inventory::RegisterSourceTemplateComponents();
    Module::Forge::RegisterForgeTemplateComponents();
    Core::ConfigManager::AddRegistrar(&Module::GemRefine::RegisterGemRefineTables);
    Module::GemRefine::RegisterGemRefineTemplateComponents();
    Inventory::RegisterJewelViewTemplateComponents();
    RegisterItemDetailPanel();
}

// The time manager and the HUD are optional: without them the expiry check or the stamina rules
// are left out and the rest is still plugged. The UI wiring is captured by address and has to
// outlive the model's ports.
void PlugItems(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
               Module::MainUI::MainUIService* hud) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto model = binder.GetOrBindSingle<Inventory::ItemModel>();
    auto currency = binder.GetOrBindSingle<Inventory::SubSysCurrency>();
    Inventory::ItemModelPorts& ports = model->ports;
    Module::UI::UiWiring* windows = &ui;
    // The list is moved into the port and then into the window's callback, so it is not copied on
    // the way. Without a menu manager the items are simply not shown.
    ports.openItemGet = [windows](std::vector<Inventory::ItemPtr> items) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        menus->OpenMenu(Inventory::ItemGetView::kMenuId,
                        [items = std::move(items)](Module::UI::Window& window) {
                            if (auto* view = dynamic_cast<Inventory::ItemGetView*>(&window))
                                view->UpdateViewList(items);
                        });
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    // The break red point counts the enhanced pack equipment that has a break recipe.
    if (model->awatch)
        model->awatch->breakableEquipment = [](const Inventory::Item& item) {
            // Equipment with Enhance() at 1 and an assemble row for 0 counts; the same piece at 0
            // does not, nor does an item of another kind, for which the cast gives null.
            const auto* equipment = dynamic_cast<const Inventory::EquipmentItem*>(&item);
            return equipment && equipment->Enhance() > 0 && equipment->HasAssembleRow(0);
        };

    // The slot holds a general interface, and only a RecoverService has models to set. With
    // nothing plugged, or another implementation, the inventory gets no resynchronisation step.
    if (auto recover = std::dynamic_pointer_cast<Core::RecoverService>(
            Core::FlowServices::Current().recover.Plugged())) {
        const std::weak_ptr<Inventory::ItemModel> weak = model;
        // Reports false when the model is gone, the same answer as a Sync that did not succeed.
        recover->SetModel(Core::RecoverService::Item, [weak] {
            const auto alive = weak.lock();
            return alive && alive->Sync();
        });
    }
    // Set before the game start's steps are published below, so InitTimer, which runs later, finds
    // the time manager in place.
    if (time) currency->timeManager = time;
    if (hud) {
        // Functions rather than numbers, so the currency sees the HUD's values of the moment, for
        // example a maximum that has changed since plugging. The HUD is a bare pointer and must
        // outlive them.
        currency->stamina = {.gapTime = [hud] { return hud->StaminaRegainGapTime(); },
                             .gapCount = [hud] { return hud->StaminaRegainGapCount(); },
                             .max = [hud] { return hud->StaminaMax(); },
                             .messageTime = [hud] { return static_cast<int>(hud->StaminaRegainLeftTime()); }};
        // The stamina signal is static and may outlast the currency; the weak reference turns late
        // signals into no-ops instead of keeping the currency alive.
        const std::weak_ptr<Inventory::SubSysCurrency> weak = currency;
        Module::MainUI::MainUISignal::staminaInfoSignal.AddListener([weak] {
            if (const auto alive = weak.lock()) alive->OnStaminaChange();
        });
    }
    // The account mirrors its currencies from this store at every game start.
    binder.BindValue<Module::Account::ICurrencyStore>(
        std::shared_ptr<Module::Account::ICurrencyStore>(currency));
    // Takes shared ownership of the model and the currency, so both live at least as long as this
    // game start object.
    Core::AppPorts::Current().gameStart = std::make_shared<ItemGameStart>(model, currency, time);
    PlugBag(binder, *model, windows);
    PlugItemDetailPanel(binder);
    // The windows get a bare pointer, so the service must have another owner for as long as they
    // use it.
    Module::GemRefine::GemRefineWindows::service =
        binder.GetOrBindSingle<Module::GemRefine::GemRefineService>().get();
    Inventory::JewelViewServices& jewelViews = Inventory::JewelViewServices::current;
    jewelViews.userData = binder.GetOrBindSingle<Core::UserData>();
    jewelViews.updatePackView = binder.GetOrBindSingle<Inventory::UpdatePackViewSignal>();
    jewelViews.jewelSubSys = binder.GetOrBindSingle<Inventory::SubSysJewel>();
    // The craft tiers count every jewel: the mounted ones and the pack's.
    Module::GemRefine::GemRefineWindows::jewels = [jewels = binder.GetOrBindSingle<Inventory::SubSysJewel>(),
                                                   pack = binder.GetOrBindSingle<Inventory::SubSysPack>()] {
        // Starts from a copy of the mounted list and appends the pack's, so the jewel subsystem's
        // own list stays untouched: 2 mounted and 5 in the pack give 7. It is gathered anew on
        // each call, and pack entries that are not jewels are skipped.
        std::vector<std::shared_ptr<Inventory::JewelItem>> all = jewels->ItemList();
        for (const Inventory::ItemPtr& item : pack->GetItemSorted(Inventory::PackSortType::Pack_Jewel))
            if (auto jewel = std::dynamic_pointer_cast<Inventory::JewelItem>(item))
                all.push_back(std::move(jewel));
        return all;
    };
}

// Runs once the city exists. The city is a reference, so it is required, and its address is kept
// in the ports.
void PlugItemsIntoCity(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                       Module::ImperialCity::ImperialCityService& city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Inventory::ItemModelPorts& ports = binder.GetOrBindSingle<Inventory::ItemModel>()->ports;
    Module::ImperialCity::ImperialCityService* home = &city;
    ports.addStructureHideMenu = [home](int menu) { home->AddStructureHideMenu(menu); };
    ports.removeStructureHideMenu = [home](int menu) { home->RemoveStructureHideMenu(menu); };
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // Reads the level at each call, so a level gained later counts; 0 stands for no account.
    ports.accountLevel = [user] {
        const auto known = user.lock();
        return known ? static_cast<int>(known->Account.level) : 0;
    };
    // The forge's bubble and the assembly and break red points follow the assembly
    // watcher's counts; the home city knows its own signal of them, not the inventory's.
    binder.GetOrBindSingle<Inventory::AssembleChangeSignal>()->AddListener(
        [forge = binder.GetOrBindSingle<Module::ImperialCity::AssembleChangeSignal>()](
            int assemblies, int breakable) { forge->Dispatch(assemblies, breakable); });
    Module::UI::UiWiring* windows = &ui;
    // Gives 0 both without a menu manager and for a menu that has no configuration row, so callers
    // cannot tell these from a row whose open level is 0.
    ports.menuOpenLevel = [windows](int menu) {
        Module::UI::MenuManager* menus = windows->Menus();
        const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menu) : nullptr;
        return row ? row->openLevel : 0;
    };
}

} // namespace Vek::App
