/*
 * Connects the red-hero manager and its windows to menus, messages and the player's pack, and
 * turns pack items into the entries the windows work with. RegisterRedHeroWindowParts can come
 * before PlugRedHeroWindows, since its script action looks up the roster and the open port when it
 * runs. PlugRedHeroWindows fills the manager's own ports first and then the shared view ports, one
 * of which copies a manager port.
 */
#include "RedHeroWiring.h"

#include "ItemDetailWiring.h"
#include "ScriptActions.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redheroview/RedHeroGrowUpPanel.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/redheroview/RedHeroViewRegistration.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/seals/SealItem.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

#include <algorithm>
#include <any>

namespace Vek::App {

Module::Hero::RedHeroPackItem RedHeroPackEntry(
    const Module::Inventory::Item& item,
    const Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExpConfig>* exps) {
    // An item without a type row gets rough 0. rank and raised are set only by the branches below,
    // so an item of no listed kind keeps the defaults of RedHeroPackItem.
    Module::Hero::RedHeroPackItem entry{
        .uid = item.UniqueId(),
        .count = static_cast<int>(item.Count()),
        .rough = item.TypeConfig() ? static_cast<int>(item.TypeConfig()->rough()) : 0};
    if (const auto* seal = dynamic_cast<const Module::Seal::SealItem*>(&item)) {
        entry.rank = seal->Stars();
        entry.raised = seal->cultivated();
    } else if (const auto* soul = dynamic_cast<const Module::Horse::HorseSoulItem*>(&item)) {
        entry.rank = soul->level();
        entry.exp = soul->experiments;
        const Core::PB::HorseSoulExpConfig* row = exps ? (*exps)[soul->Color()] : nullptr;
        // A negative level is read as 0 before it becomes an index, and a level beyond the list
        // has no threshold to pass. With thresholds {0, 100, 300}, a level-1 soul with experiments
        // of 150 is raised since 150 > 100, while one with exactly 100 is not; from level 2 on a
        // soul is raised whatever its experiments.
        const auto level = static_cast<std::size_t>(std::max(soul->level(), 0));
        const bool pastThreshold = row && level < row->exps.size() && soul->experiments > row->exps[level];
        entry.raised = soul->level() >= 2 || pastThreshold;
    } else if (const auto* equipment = dynamic_cast<const Module::Inventory::EquipmentItem*>(&item)) {
        entry.rank = equipment->Enhance();
        // Enhance 1 does not count as raised yet; 2 does.
        entry.raised = equipment->Enhance() >= 2;
    }
    return entry;
}

void RegisterRedHeroWindowParts() {
    Module::Hero::RegisterRedHeroTemplateComponents();
    // "red-hero-window <hero uid>": the red-hero window for an own hero, as the entry
    // window's enter button opens it.
    ScriptActions::Shared().Add(
        "red-hero-window", 1, [](Core::ModuleContext&, const ScriptActions::Numbers& numbers) {
            Module::Hero::UserHeroData* roster = Module::Hero::UserHeroData::instance;
            auto hero = roster ? roster->Find(numbers[0]) : nullptr;
            auto& open = Module::Hero::RedHeroViewPorts::Current().openMenu;
            // Without the hero, or before the port is plugged, nothing opens and the action
            // returns false.
            if (!hero || !open) return false;
            open(Module::Hero::RedHeroGrowUpPanel::kMenuId,
                 std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(hero)}));
            return true;
        });
}

void PlugRedHeroWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui) {
    namespace Hero = Module::Hero;
    Engine::InjectionBinder& binder = context.injectionBinder();
    const auto red = binder.GetOrBindSingle<Hero::RedHeroManager>();
    Hero::RedHeroPorts& service = red->ports;
    service.showSystemMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    service.openMenu = [windows = &ui](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    service.closeMenu = [windows = &ui](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    Hero::RedHeroViewPorts& ports = Hero::RedHeroViewPorts::Current();
    // The windows get a bare pointer and no share in the manager. It is null once the manager is
    // gone, so it should be asked for anew and not stored.
    ports.manager = [red = std::weak_ptr(red)] {
        const auto held = red.lock();
        return held.get();
    };
    ports.openMenu = [windows = &ui](int menuId, Module::UI::Parameters parameters) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        // A null parameter pack goes to the one-argument overload, so the menu opens as one
        // without parameters.
        if (parameters)
            menus->OpenMenu(menuId, std::move(parameters));
        else
            menus->OpenMenu(menuId);
    };
    // This is a copy, so service.closeMenu must be filled above this line; a later change to it
    // does not reach this port.
    ports.closeMenu = service.closeMenu;
    // A cost's detail only shows the item: the window pays nothing here.
    ports.openItemDetail = [windows = &ui](int itemId, int count) {
        if (Module::UI::MenuManager* menus = windows->Menus()) OpenItemDetail(*menus, itemId, count);
    };
    ports.message = [](int id, std::function<void()> confirm) {
        if (!confirm) return Module::Sysmsg::SysmsgManager::Execute(id);
        Module::Sysmsg::SysmsgManager::Execute(id, [ok = std::move(confirm)](int) { ok(); });
    };
    // The pack's pieces of an item, each weighed as the star's order sorts and warns.
    // Currencies and stacks the pack does not list count as one holding of the model.
    ports.packItems =
        [pack = std::weak_ptr(binder.GetInstance<Module::Inventory::SubSysPack>()),
         items = std::weak_ptr(binder.GetOrBindSingle<Module::Inventory::ItemModel>())](int itemId) {
            std::vector<Hero::RedHeroPackItem> found;
            Core::ConfigManager* configs = Core::ConfigManager::instance;
            const auto exps =
                configs ? configs->GetConfig<std::int32_t, Core::PB::HorseSoulExpConfig>() : nullptr;
            auto add = [&found, &exps](const Module::Inventory::Item& item) {
                found.push_back(RedHeroPackEntry(item, exps.get()));
            };
            const auto id = static_cast<std::uint32_t>(itemId);
            if (const auto held = pack.lock())
                for (const auto& item :
                     held->GetPackItem([id](const Module::Inventory::Item& i) { return i.ItemId() == id; }))
                    add(*item);
            // The model is asked only when the pack lists nothing, so a holding is not counted
            // twice. Two listed stacks of 3 and 5 give two entries, while a currency of 500 that
            // the pack does not list gives one entry of 500.
            if (!found.empty()) return found;
            const auto model = items.lock();
            const auto item = model ? model->GetItemOrMake(itemId) : nullptr;
            // An item with count 0 is left out, so an empty result means that nothing was found to
            // spend.
            if (item && item->Count() > 0) add(*item);
            return found;
        };
}

} // namespace Vek::App
