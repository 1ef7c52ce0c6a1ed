/*
 * Supplies the equipment windows with the models, signals and callbacks they work on.
 * RegisterEquipWindowParts makes the template components and the "jewel-pick" script action known;
 * PlugEquipWindow gathers everything from the binder into one EquipServices and publishes it
 * through a static pointer. Some entries are plain pointers or signals fixed at plug time, others
 * are functions that read the current state whenever a window calls them.
 */
#include "EquipWindowWiring.h"

#include "ScriptActions.h"
#include "core/Debugger.h"

#include "core/ModuleContext.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysCurrency.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/HeroItemProp.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/equipwin/EquipAwakeForge.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipWindows.h"
#include "items/equipwin/GemSelectView.h"
#include "items/equipwin/SignetManager.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "items/jewelview/JewelDevourView.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

namespace Inventory = Module::Inventory;

namespace {

// The scripts' jewel picker as a script opens it ("jewel-pick <menu id> <level> <promoted
// 0 or 1>"), the choice written to the log.
bool PickJewel(Core::ModuleContext&, const ScriptActions::Numbers& numbers) {
    // True means only that the picker was asked to open; the choice comes later through the
    // callback. With "jewel-pick 12 3 1" the menu id is 12, the level 3 and the promoted flag set,
    // as any number but 0 sets it.
    Module::UI::MenuManager* menus = Module::UI::MenuManager::instance;
    if (!menus) return false;
    Inventory::OpenGemSelect(
        *menus, static_cast<int>(numbers[0]), "Choose a jewel", static_cast<int>(numbers[1]), numbers[2] != 0,
        [](const std::shared_ptr<Inventory::JewelItem>& jewel) {
            Core::Debugger::Log("jewel-pick: jewel " + std::to_string(jewel->ItemId()) + " chosen");
        });
    return true;
}

} // namespace

void RegisterEquipWindowParts() {
    Inventory::RegisterEquipTemplateComponents();
    ScriptActions::Shared().Add("jewel-pick", 3, &PickJewel);
}

void PlugEquipWindow(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // Static because the windows reach it through a bare pointer after this function has returned;
    // plugging again refills the same object.
    static Inventory::EquipServices services;
    auto model = binder.GetOrBindSingle<Inventory::ItemModel>();
    // Raw pointers: the local shared ones end with this function, so these stay valid only while
    // the binder or another owner keeps the objects.
    services.items = model.get();
    services.equipment = binder.GetOrBindSingle<Inventory::SubSysEquipment>().get();
    services.jewels = binder.GetOrBindSingle<Inventory::SubSysJewel>().get();
    services.herostate = binder.GetInstance<Inventory::HeroEquipState>().get();
    services.itprop = binder.GetInstance<Inventory::HeroItemProp>().get();
    auto accessories = binder.GetOrBindSingle<Module::AccessoryModel>();
    services.accessories = accessories.get();
    services.accessoryModel = accessories.get();
    // Weak, because the static services would otherwise keep the model alive after its context has
    // gone.
    services.openAccessories = [weak = std::weak_ptr(accessories)](std::uint32_t hero) {
        if (const auto alive = weak.lock()) alive->SendAccessoryActivate(hero);
    };
    auto signets = binder.GetOrBindSingle<Module::Signet::SignetManager>();
    signets->showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // Taken once here and again for the services below, so the window manager must exist before
    // this runs; one made later wouldn't be seen.
    signets->menuManager = ui.Menus();
    services.signets = signets.get();
    services.packets = Core::PacketManager::Instance();
    services.menus = ui.Menus();
    services.configs = Core::ConfigManager::instance;
    // The list is built afresh at each call from copied values, so it doesn't change when a hero
    // does. Heroes in the Exit_Team state are left out, and without hero data the list is empty.
    services.heroes = [] {
        std::vector<Inventory::EquipHero> heroes;
        if (!Module::Hero::UserHeroData::instance) return heroes;
        for (const auto& hero : Module::Hero::UserHeroData::instance->GetAll(true))
            if (hero && hero->state() != Module::Hero::HeroState::Exit_Team)
                heroes.push_back({hero->uid(), hero->htmlName(), hero->color(), hero->AssetHead(),
                                  static_cast<int>(hero->config.id()), hero->isLegend()});
        return heroes;
    };
    // The port stays unset when there is no account data. The function holds the data strongly, so
    // it lives at least as long as the port.
    if (auto user = binder.GetInstance<Core::UserData>())
        services.accountLevel = [user] { return user->Account.level; };
    // The currency member is copied now, so the model must have it already; the amount itself is
    // counted at each call, and is 0 without it.
    services.silver = [currency = model->currency] {
        return currency ? currency->Count(Core::CurrencyType::Silver) : std::int64_t{0};
    };
    services.gold = [currency = model->currency] {
        return currency ? currency->Count(Core::CurrencyType::Gold) : std::int64_t{0};
    };
    services.showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The number the message hands back is dropped, since onAccept takes none.
    services.ask = [](int id, std::function<void()> onAccept) {
        Module::Sysmsg::SysmsgManager::Execute(id, [onAccept = std::move(onAccept)](int) { onAccept(); });
    };
    // Without a sound manager both playSound ports are left as they were.
    if (sound) services.playSound = [sound](const std::string& clip) { sound->LoadAndPlayAudio(clip); };
    if (sound)
        Inventory::JewelViewServices::current.playSound = [sound](const std::string& clip) {
            sound->LoadAndPlayAudio(clip);
        };
    // The signals come from the binder so that the windows and the code that dispatches share the
    // same objects; separately made ones would never meet.
    services.updateEquipView = binder.GetOrBindSingle<Inventory::UpdateEquipViewSignal>();
    services.updatePackView = binder.GetOrBindSingle<Inventory::UpdatePackViewSignal>();
    services.updateJewelView = binder.GetOrBindSingle<Inventory::UpdateJewelViewSignal>();
    services.evolveSuccess = binder.GetOrBindSingle<Inventory::EvolveSuccessSignal>();
    services.itemSource = binder.GetOrBindSingle<Inventory::ItemSourceSignal>();
    services.equipForge = model->equipForge;
    services.itemChange = binder.GetOrBindSingle<Inventory::OmniItemChangeSiganl>();
    Inventory::EquipServices::current = &services;
}

} // namespace Vek::App
