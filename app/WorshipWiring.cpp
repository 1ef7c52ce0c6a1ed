/*
 * Fills the worship manager's ports with lambdas that reach the menus, items, heroes, city and
 * timer. The manager, the VIP service and the item model come from the context's binder as
 * singles. The window ports ask for the menu manager at each call and do nothing, or answer false,
 * while there is none.
 */
#include "WorshipWiring.h"
#include "SysmsgPorts.h"

#include "activities/shop/events/WorshipManager.h"
#include "activities/shop/events/WorshipTables.h"
#include "activities/shop/events/WorshipWindows.h"
#include "activities/shop/vip/VipService.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemModel.h"
#include "player/city/ImperialCityService.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

void RegisterWorshipParts() {
    Core::ConfigManager::AddRegistrar(&Module::Worship::RegisterWorshipTables);
    Module::Worship::RegisterWorshipTemplateComponents();
}

void PlugWorship(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                 Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto manager = binder.GetOrBindSingle<Module::Worship::WorshipManager>();
    manager->vipService = binder.GetOrBindSingle<Module::Vip::VipService>().get();
    // Held weakly, so the port stored in the manager doesn't keep the item model alive.
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    Module::Worship::WorshipPorts& ports = manager->ports;
    // The lambdas copy this pointer, so the wiring must outlive the ports.
    Module::UI::UiWiring* windows = &ui;
    ports.showSysmsg = ShowSysmsg;
    // Words become new items through the factory, while keys look up items the model already has.
    // Two words and one key give at most three entries, words first; what yields no item is
    // skipped.
    ports.showItems = [windows, items](std::vector<std::uint64_t> words, std::vector<std::uint32_t> keys) {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!menus || !factory) return;
        std::vector<Module::Inventory::ItemPtr> gained;
        for (const std::uint64_t word : words)
            if (auto item = factory->MakeItem(word)) gained.push_back(std::move(item));
        // With the model gone the keys are dropped, but items made from words still show.
        if (const auto model = items.lock())
            for (const std::uint32_t key : keys)
                if (auto item = model->Item(key)) gained.push_back(std::move(item));
        // The list moves into the callback, which then owns it however late the window calls it.
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [gained = std::move(gained)](Module::UI::Window& window) {
                            if (auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&window))
                                view->UpdateViewList(gained);
                        });
    };
    ports.isMenuOpen = [windows](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menuId);
    };
    ports.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    ports.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    // Without a city the bubble port is left as it was.
    if (city) {
        ports.setStructureBubble = [city](int structure, int menu, std::string icon, int priority) {
            city->SetStructureBubble(structure, menu, icon, priority);
        };
    }
    ports.createHero = [](int heroId) -> std::optional<Module::Worship::WorshipHero> {
        // An id of zero or below gives no hero without asking the hero manager.
        auto hero = heroId > 0 ? Module::Hero::HeroManager::createHero(heroId) : nullptr;
        if (!hero) return std::nullopt;
        return Module::Worship::WorshipHero{Module::Hero::HeroManager::getHeroName(heroId),
                                            Module::Hero::HeroManager::getAssetId(heroId), std::move(hero)};
    };
    ports.makeItem = [](int itemId) -> std::shared_ptr<Module::CommonUI::Item> {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        // The sign is checked before the cast, as -1 would otherwise turn into item 4294967295.
        return factory && itemId > 0 ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr;
    };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
}

} // namespace Vek::App
