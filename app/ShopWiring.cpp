/*
 * Connects the shop's manager to the rest of the client by filling its ports, a set of callbacks,
 * so that the shop code reaches items, heroes, windows, text, sound and time only through them.
 * One function registers tables and template components and needs no context; the other takes the
 * manager from the context's binder and assigns the ports in place. Most callbacks look up their
 * model, factory or window manager at the moment they are called, and give an empty answer or do
 * nothing when it is absent. Calls also run the other way: guild signals and the recover service
 * call into the manager through weak pointers.
 */
#include "ShopWiring.h"

#include "activities/shop/store/AutoHeroSelectView.h"
#include "activities/shop/store/ItemBuyView.h"
#include "activities/shop/store/ShopAutoBuyPanel.h"
#include "activities/shop/store/ShopManager.h"
#include "activities/shop/store/ShopTables.h"
#include "activities/shop/store/ShopWindows.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/FlowServices.h"
#include "flow/RecoverService.h"
#include "guild/model/GuildModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroModel.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "player/city/ImperialCityService.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"
#include "ui/util/WarnTip.h"

namespace Vek::App {
void RegisterShopParts() {
    Core::ConfigManager::AddRegistrar(&Module::Shop::RegisterShopTables);
    Module::Shop::RegisterShopTemplateComponents();
}

// The ui, time, city and sound objects are captured as raw pointers, so they must outlive every
// use of the ports. Time, city and sound may be null; the ports that depend on them are then left
// as they were. The handles of the guild listeners are not kept, so nothing here removes them
// again.
void PlugShop(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::TimeManager* time,
              Module::ImperialCity::ImperialCityService* city, Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto manager = binder.GetOrBindSingle<Module::Shop::ShopManager>();
    // Held weakly so that the callbacks stored in the manager don't keep the item model alive;
    // each one locks it for the length of a call.
    const std::weak_ptr<Module::Inventory::ItemModel> items =
        binder.GetOrBindSingle<Module::Inventory::ItemModel>();
    Module::Shop::ShopPorts& ports = manager->ports;
    // The window manager is asked for through this pointer on each call rather than once here, so
    // a callback also works if the window manager appears after the ports are filled.
    Module::UI::UiWiring* windows = &ui;
    ports.itemCount = [items](int itemId) -> std::int64_t {
        const auto model = items.lock();
        const auto item = model && itemId > 0 ? model->GetItemOrMake(itemId) : nullptr;
        return item ? item->Count() : 0;
    };
    // Makes a throwaway item just to reach its config row. The item is released on return while
    // the row pointer is still used by the callers, so the row has to be owned by something that
    // lives longer than the item.
    const auto config = [](int itemId) -> const Core::PB::ItemConfig* {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        const auto made =
            factory && itemId > 0 ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr;
        const auto* item = dynamic_cast<const Module::Inventory::Item*>(made.get());
        return item ? item->Config() : nullptr;
    };
    // The helper is a local, so it is captured by copy. A result of 0 also stands for an unknown
    // id or an item without a row.
    ports.itemType = [config](int itemId) {
        const auto* row = config(itemId);
        return row ? row->type() : 0;
    };
    ports.itemInfos = [config](int itemId) {
        const auto* row = config(itemId);
        return row ? row->infos : std::vector<int>{};
    };
    ports.inventoryItem = [items](int itemId) -> std::shared_ptr<Module::CommonUI::Item> {
        const auto model = items.lock();
        return model && itemId > 0 ? model->GetItemOrMake(itemId) : nullptr;
    };
    const std::weak_ptr<Module::Hero::HeroModel> heroModel =
        binder.GetOrBindSingle<Module::Hero::HeroModel>();
    // Describes an item from a newly made one, so the player need not own it; only the count comes
    // from the item model, and it keeps its default when the model is gone. Returns nothing for an
    // id of 0 or less, or when the factory is missing or makes no item.
    ports.describeItem = [items, heroModel](int itemId) -> std::optional<Module::Shop::ShopGoods> {
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        const auto item =
            factory && itemId > 0 ? factory->MakeItem(static_cast<std::uint32_t>(itemId)) : nullptr;
        if (!item) return std::nullopt;
        Module::Shop::ShopGoods goods{item->FullName(), item->AssetName(), item->Description(),
                                      item->Color()};
        const auto* row = dynamic_cast<const Module::Inventory::Item*>(item.get());
        const Core::PB::ItemConfig* itemRow = row ? row->Config() : nullptr;
        goods.type = itemRow ? itemRow->type() : 0;
        if (const auto model = items.lock())
            if (const auto owned = model->GetItemOrMake(itemId)) goods.count = owned->Count();
        // Only the first base property is passed on, and it is left empty when the equipment has
        // none.
        if (const auto* equipment = dynamic_cast<const Module::CommonUI::EquipmentItem*>(item.get())) {
            const auto base = equipment->BaseProp();
            goods.equipment = Module::Shop::ShopGoods::Equipment{
                equipment->EquipGrade(), equipment->BattlePoint(),
                base.empty() ? std::nullopt : std::optional<Module::Widgets::Prop>(base.front())};
        }
        // For goods of this type the first entry of infos is the hero id: infos of {12, 3}
        // describes hero 12. The empty check must come before front().
        if (itemRow && goods.type == Module::Shop::ItemBuyView::heroArr.front() && !itemRow->infos.empty())
            if (const auto hero = Module::Hero::HeroManager::createHero(itemRow->infos.front())) {
                const auto heroes = heroModel.lock();
                // The cast turns a negative type into a huge index, so the single upper bound
                // check covers both ends. With three names, types 0 to 2 get a name, while 3 or -1
                // gets an empty string.
                const auto type = static_cast<std::size_t>(hero->type());
                goods.hero = Module::Shop::ShopGoods::Hero{heroes && type < heroes->rangeTypeNames.size()
                                                               ? heroes->rangeTypeNames[type]
                                                               : std::string(),
                                                           hero->potential()};
            }
        return goods;
    };
    // Gathers lines in a fixed order: item words, then inventory keys, then heroes. That order
    // decides which one firstOnly shows. Entries that can't be resolved are skipped, and without
    // the item model only the words are shown.
    ports.showRewards = [windows, items](std::vector<std::uint64_t> words, std::vector<std::uint32_t> inst,
                                         std::vector<std::uint32_t> heroes, bool firstOnly) {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!menus || !factory) return;
        std::vector<Module::WarnTip::WarnTipItem> lines;
        // Generic because the sources return different item types; it copies name, count and
        // color, so the lines don't depend on the items afterwards.
        const auto add = [&lines](const auto& item) {
            lines.push_back({item->FullName(), item->Count(), item->Color()});
        };
        for (const std::uint64_t word : words)
            if (const auto item = factory->MakeItem(word)) add(item);
        if (const auto model = items.lock()) {
            for (const std::uint32_t key : inst)
                if (const auto item = model->Item(key)) add(item);
            // Heroes received come back as roster uids, shown as the roster's hero items.
            for (const std::uint32_t uid : heroes)
                if (const auto hero = model->heroes ? model->heroes->Find(uid) : nullptr)
                    add(model->adapter ? model->adapter->Adapt(hero) : factory->AdapterHero(hero));
        }
        // Keeps an empty window from opening, and guarantees that lines.front() below has an
        // element.
        if (lines.empty()) return;
        // The lines move into the callback, which therefore doesn't depend on this function's
        // locals. With three lines and firstOnly set, the view receives just the first.
        menus->OpenMenu(Module::UI::MenuType::WarnTip,
                        [lines = std::move(lines), firstOnly](Module::UI::Window& window) {
                            auto* view = dynamic_cast<Module::WarnTip::WarnTipPanelView*>(&window);
                            if (!view) return;
                            if (firstOnly)
                                view->updateContent(std::optional(lines.front()));
                            else
                                view->updateContent(lines);
                        });
    };
    // The hero table has no famous flag here: the choice offers the heroes the auto-buy
    // constant names, all of them famous in the demo table.
    ports.heroDirectory = [] {
        std::vector<Module::Shop::ShopHero> heroes;
        auto* tables = Module::Hero::HeroConfigManager::instance.get();
        const auto rows = tables ? tables->heroConfig() : nullptr;
        if (!rows) return heroes;
        // Keeps the table's order and drops rows for which no hero can be created. The last field
        // is a strict comparison: a potential of 100 gives false, 101 gives true.
        for (const auto& row : rows->Values())
            if (const auto hero = Module::Hero::HeroManager::createHero(row.id()))
                heroes.push_back(
                    {row.id(), row.name(), hero->AssetHead(), hero->color(), row.potential() > 100});
        return heroes;
    };
    ports.openHeroSelect = [windows](std::uint64_t heroWord, std::uint64_t switches) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::Shop::AutoHeroSelectView::kMenuId, [=](Module::UI::Window& window) {
                if (auto* view = dynamic_cast<Module::Shop::AutoHeroSelectView*>(&window))
                    view->OnEventShow(heroWord, switches);
            });
    };
    // Unlike showRewards, this opens its window even when no word yields an item; the view then
    // gets an empty list.
    ports.showItems = [windows](std::vector<std::uint64_t> words) {
        Module::UI::MenuManager* menus = windows->Menus();
        auto* factory = Module::Inventory::ItemFactory::instance.get();
        if (!menus || !factory) return;
        std::vector<Module::Inventory::ItemPtr> gained;
        for (const std::uint64_t word : words)
            if (auto item = factory->MakeItem(word)) gained.push_back(std::move(item));
        menus->OpenMenu(Module::Inventory::ItemGetView::kMenuId,
                        [gained = std::move(gained)](Module::UI::Window& w) {
                            if (auto* view = dynamic_cast<Module::Inventory::ItemGetView*>(&w))
                                view->UpdateViewList(gained);
                        });
    };
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    ports.showSysmsgWith = [](int id, std::string arg) {
        Module::Sysmsg::SysmsgManager::Execute(id, {Utils::FormatArg(std::move(arg))});
    };
    // Answers false while there is no window manager, so a caller sees the menu as closed to it.
    ports.canOpenMenu = [windows](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckCanOpen(menuId);
    };
    ports.openMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    ports.closeMenu = [windows](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->CloseMenu(menuId);
    };
    // The arguments travel as std::any in a fixed order, the shop record and then the index.
    // Whoever unpacks them must name exactly these types, shared_ptr<ShopVO> and int, or the cast
    // fails.
    ports.openBuyWindow = [windows](std::shared_ptr<Module::Shop::ShopVO> vo, int index) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::Shop::ItemBuyView::kMenuId, "SetGrowup",
                            std::make_shared<std::vector<std::any>>(std::vector<std::any>{vo, index}));
    };
    ports.openAutoBuy = [windows](int type) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::Shop::ShopAutoBuyPanel::kMenuId, [type](Module::UI::Window& window) {
                if (auto* panel = dynamic_cast<Module::Shop::ShopAutoBuyPanel*>(&window))
                    panel->OnInitPanel(type);
            });
    };
    // Opens the same panel as openAutoBuy, but through a different entry that also hands back the
    // hero word and the switches openHeroSelect was given or the player changed.
    ports.backToAutoBuy = [windows](int type, std::uint64_t heroWord, std::uint64_t switches) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(Module::Shop::ShopAutoBuyPanel::kMenuId, [=](Module::UI::Window& window) {
                if (auto* panel = dynamic_cast<Module::Shop::ShopAutoBuyPanel*>(&window))
                    panel->OnBeFormSelectPanel(type, heroWord, switches);
            });
    };
    ports.text = [](int id) { return Utils::Localized::Instance().Replace(id); };
    ports.keyedText = [](std::string_view key) { return Utils::Localized::Instance().Replace(key); };
    // An empty result means no guild, which keeps it distinct from a guild whose level is 0.
    ports.guildLevel =
        [guild = std::weak_ptr(binder.GetOrBindSingle<Module::Guild::GuildModel>())]() -> std::optional<int> {
        const auto model = guild.lock();
        if (!model || !model->HasGuild()) return std::nullopt;
        return model->guildLevel();
    };
    // The guild shop's rows follow the guild: on entering one and on every change of its record.
    const std::weak_ptr<Module::Shop::ShopManager> shop = manager;
    // Shared by both signals below; it does nothing once the manager is gone.
    const auto guildChanged = [shop] {
        if (const auto alive = shop.lock()) alive->guildInfoChange();
    };
    binder.GetOrBindSingle<Module::Chat::GuildEnterSignal>()->AddListener(guildChanged);
    binder.GetOrBindSingle<Module::Guild::GuildInfoChangeSignal>()->AddListener(guildChanged);
    if (sound) ports.playSound = [sound](const std::string& name) { sound->LoadAndPlayAudio(name); };
    ports.delay = [](std::function<void()> call, float seconds) {
        Core::CallUtil::Instance().SetTimeOut(std::move(call), seconds);
    };
    if (city)
        ports.setStructureBubble = [city](int structure, int menu, std::string icon, int priority) {
            city->SetStructureBubble(structure, menu, icon, priority);
        };
    // The two counter ports are set together or not at all: the handle returned by addCounter is
    // what removeCounter needs to detach that listener.
    if (time) {
        ports.addCounter = [time](std::function<void(std::uint32_t)> call) {
            return time->OnCounter.AddListener(std::move(call));
        };
        ports.removeCounter = [time](int handle) { time->OnCounter.RemoveListener(handle); };
    }
    // Looked up once, during this call, and skipped when nothing is plugged or the plugged service
    // is of another class.
    if (auto recover = std::dynamic_pointer_cast<Core::RecoverService>(
            Core::FlowServices::Current().recover.Plugged())) {
        const std::weak_ptr<Module::Shop::ShopManager> weak = manager;
        // Reports false when the manager no longer exists, otherwise whatever Sync returns.
        recover->SetModel(Core::RecoverService::Shop, [weak] {
            const auto alive = weak.lock();
            return alive && alive->Sync();
        });
    }
}

} // namespace Vek::App
