/*
 * Connects the firework event's model and views to the rest of the client by filling in callbacks,
 * so that the event code calls ports instead of the managers themselves. RegisterFireworkParts
 * makes the tables and the template components known by name and sets the one port that needs no
 * context. PlugFirework then takes the shared model from the binder and fills its ports. Models
 * from the binder are captured weakly and locked per call, while the window wiring, the city
 * service and the reminders are captured as plain pointers and must outlive the ports.
 */
#include "FireworkWiring.h"

#include "TrialWiring.h"

#include "activities/shop/firework/FireworkModel.h"
#include "activities/shop/firework/FireworkTables.h"
#include "activities/shop/fireworkview/FireworkFortressView.h"
#include "activities/shop/fireworkview/FireworkRankView.h"
#include "activities/shop/fireworkview/FireworkView.h"
#include "activities/shop/fireworkview/TileMap.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysCurrency.h"
#include "player/CurrencyType.h"
#include "player/city/ImperialCityService.h"
#include "player/city/ImperialCitySignals.h"
#include "player/city/RemindService.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"
#include "widgets/effects/EffectTemplates.h"

#include <charconv>

namespace Vek::App {

namespace Firework = Module::Firework;
using Module::Inventory::ItemPtr;

namespace {
// A whole number of the template's texts; `fallback` when missing or not a number.
int TemplateNumber(const Module::UI::TemplateTexts& texts, const char* key, int fallback) {
    // Only a positive number at the very start of the text counts. "12" gives 12, and "12px" gives
    // 12 too because reading stops at the first other character; "0", "-3", " 12" with its leading
    // blank and a number too large for int all give the fallback.
    const auto found = texts.find(key);
    if (found == texts.end()) return fallback;
    int value = fallback;
    const std::string& text = found->second;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() && value > 0 ? value : fallback;
}
} // namespace

// Each string is the name under which the component is registered for templates, so it has to
// match the template's spelling exactly; renaming a C++ class does not change it.
void RegisterFireworkParts() {
    Core::ConfigManager::AddRegistrar(&Firework::RegisterFireworkTables);
    Module::UI::RegisterTemplateComponent<Firework::FireworkView>("Vek.Module.Firework.FireworkView");
    Module::UI::RegisterTemplateComponent<Firework::FireworkFort>("Vek.Module.Firework.FireworkFort");
    Module::UI::RegisterTemplateComponent<Firework::FireworkRankView>("Vek.Module.Firework.FireworkRankView");
    Module::Effects::RegisterEffectTemplateComponents(); // the rank view's stage tip
    Module::UI::RegisterTemplateComponent<Firework::FireworkFortressView>(
        "Vek.Module.Firework.FireworkFortressView");
    Module::UI::RegisterTemplateComponent<Firework::FireworkAvatar>("Vek.Module.Firework.FireworkAvatar");
    // Set here and not in PlugFirework because it relies on HeroManager's static functions alone
    // and needs no binder.
    Firework::FireworkViewPorts::Current().heroLook = [](int heroId) {
        // A computer guard's name takes its hero's quality colour.
        const auto hero = Module::Hero::HeroManager::createHero(heroId);
        // When no hero can be made for the id, the colour falls back to 0, while the asset id and
        // the name are still asked for by id.
        return Firework::GuardLook{Module::Hero::HeroManager::getAssetId(heroId),
                                   Module::Hero::HeroManager::getHeroName(heroId), hero ? hero->color() : 0};
    };
    Module::UI::RegisterTemplateComponent<Firework::FireworkRewardIcon>(
        "Vek.Module.Firework.FireworkRewardIcon");
    Module::UI::RegisterTemplateComponent<Firework::FireworkRankItem>("Vek.Module.Firework.FireworkRankItem");
    Module::UI::RegisterTemplateComponent<Firework::FireworkRankItemProxy>(
        "Vek.Module.Firework.FireworkRankItemProxy");
    Module::UI::RegisterTemplateComponent<Firework::FireworkRankList>("Vek.Module.Firework.FireworkRankList");
    // The tile map is registered with a factory of its own because its grid comes from the
    // template's texts, which the plain registration has no way to pass on.
    Module::UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Firework.TileMap",
        [](Engine::GameObject& node, const Module::UI::TemplateTexts& texts) -> Engine::Component* {
            // A missing or unusable width or height leaves the map 0 tiles wide or high, whereas
            // the tile sizes fall back to 1. With width "8", height "6" and no twidth or theight
            // the grid becomes 8 by 6 with tile size 1 by 1.
            auto* map = node.AddComponent<Firework::TileMap>();
            map->grid = {.width = TemplateNumber(texts, "width", 0),
                         .height = TemplateNumber(texts, "height", 0),
                         .twidth = TemplateNumber(texts, "twidth", 1),
                         .theight = TemplateNumber(texts, "theight", 1)};
            return map;
        });
}

// Both city and remind may be null; the ports that depend on them are then not assigned here.
void PlugFirework(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city,
                  Module::ImperialCity::RemindService* remind) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    const auto model = binder.GetOrBindSingle<Firework::FireworkModel>();
    // A reference into the shared model, so each assignment below takes effect on the model
    // itself.
    Firework::FireworkPorts& ports = model->ports;
    ports.makeItem = [](std::uint64_t word) -> ItemPtr {
        // Asked for on every call, so the port answers null while there is no factory and starts
        // working once there is one.
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        return factory ? factory->MakeItem(word) : nullptr;
    };
    // Weak because the firework model stores this callback: a shared pointer in it would keep the
    // item model alive as long as the firework model.
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    ports.inventoryItem = [items](std::uint32_t uid) -> ItemPtr {
        const auto known = items.lock();
        return known ? known->Item(uid) : nullptr;
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The reference is turned into a pointer so that the lambdas can copy it; capturing the
    // parameter by reference would read less clearly as a borrowed object.
    Module::UI::UiWiring* windows = &ui;
    // The list and the closing callback arrive by value and are moved on, so the popup takes them
    // over without another copy.
    ports.openRewardList = [windows](std::vector<ItemPtr> list, std::function<void()> closed) {
        OpenRewardList(windows, std::move(list), std::move(closed));
    };
    ports.backToCityAfterBattle = [windows] {
        // The menu manager is fetched at the moment of use, and without one the request is dropped
        // silently.
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->BackToImperialCity();
    };
    ports.openMenu = [windows](int menu) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menu);
    };
    // One flag drives two opposite calls: hidden true adds the menu to the city's hide list, false
    // takes it off again.
    if (city) {
        ports.hideStructureMenu = [city](int menu, bool hidden) {
            if (hidden)
                city->AddStructureHideMenu(menu);
            else
                city->RemoveStructureHideMenu(menu);
        };
        ports.redPoint = [city](int menu, bool on) {
            // The signal is a pointer of its own and can be null even when the city service
            // exists, so it is checked at each dispatch.
            if (city->imperialCityRedPointSignal) city->imperialCityRedPointSignal->Dispatch(menu, on);
        };
    }
    if (remind)
        ports.remind = [remind](int id, bool on) {
            if (on)
                remind->Set(id);
            else
                remind->UnSet(id);
        };
    // Unlike its neighbours this asks for an existing instance with GetInstance, and does so once.
    // If that yields nothing, the weak pointer stays empty and rationItem keeps answering null, so
    // the currency has to be bound before this runs.
    const std::weak_ptr<Module::Inventory::SubSysCurrency> currency =
        binder.GetInstance<Module::Inventory::SubSysCurrency>();
    ports.rationItem = [currency]() -> ItemPtr {
        const auto known = currency.lock();
        return known ? known->GetCurrencyItem(Core::CurrencyType::Ration) : nullptr;
    };
    const std::weak_ptr<Module::Battle::BattleManager> battles =
        binder.GetOrBindSingle<Module::Battle::BattleManager>();
    // The message is passed straight through here, in contrast to the PvP port below, which has to
    // hand over shared ownership. Null means that the battle manager is gone.
    ports.createPveBattle = [battles](const std::vector<int>& enemies,
                                      const Core::PB::S_Battle_Request_0x210& message) {
        const auto manager = battles.lock();
        return manager ? manager->CreatePVEBattle(enemies, 0, message, 0) : nullptr;
    };
    ports.createPvpBattle = [battles](const Core::PB::S_Battle_Request_0x210& message) {
        const auto manager = battles.lock();
        // The empty pointer is spelled with its type because the lambda's return type is deduced:
        // a bare nullptr would not agree with the other return.
        if (!manager) return std::shared_ptr<Module::Battle::BattleVO>();
        // The battle keeps its own copy of the request.
        std::shared_ptr<const Core::PB::S_Battle_Request_0x210> kept(
            static_cast<Core::PB::S_Battle_Request_0x210*>(Core::PB::Clone(message).release()));
        // Clone's result is released from its unique owner and taken over by kept. The downcast
        // holds because a clone has the type of its source, and the caller's message may end as
        // soon as this returns.
        return manager->CreatePvPBattle(std::move(kept));
    };
}

} // namespace Vek::App
