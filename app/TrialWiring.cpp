/*
 * Connects the trial, its windows and the red-hero dungeon to the rest of the client by filling
 * their port structs with lambdas. PlugTrial runs one helper for the model, one for the windows
 * and one for the dungeon, then lends the reward popup to the timed activities. Control later runs
 * the other way: the trial code calls a port, and the lambda reaches for the manager, table or
 * service at that moment. A missing collaborator mostly turns into a null item, an empty text, a
 * zero or no action. The lambdas hold raw pointers to the window wiring, asset manager, city
 * service and preferences, so those must outlive the last port call.
 */
#include "TrialWiring.h"

#include "heroes/core/HeroManager.h"

#include "activities/shop/vip/VipService.h"
#include "activities/timed/OpenActModel.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/service/BattleManager.h"
#include "core/ModuleContext.h"
#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/formation/FormationModel.h"
#include "items/core/ItemFactory.h"
#include "items/sources/ItemSourcePorts.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "pve/trial/TrialModel.h"
#include "pve/trial/TrialTables.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialdup/TrialDupTables.h"
#include "pve/trialdupview/TrialDupView.h"
#include "pve/trialdupview/TrialDupViewKit.h"
#include "pve/trialdupview/TrialDupViews.h"
#include "pve/trialview/TrialRewardList.h"
#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"

#include <any>

namespace Vek::App {
namespace {

namespace Trial = Module::Trial;
namespace TrialDup = Module::TrialDup;

// Shared by the trial model, the dungeon and OpenRewardWords. The factory is read from its static
// holder on each call, so the ports can be set before a factory exists; until then the result is
// null, which callers have to check.
Module::Inventory::ItemPtr MakeItem(std::uint64_t word) {
    auto* factory = Module::Inventory::ItemFactory::instance.get();
    return factory ? factory->MakeItem(word) : nullptr;
}

// `prefs` and `assets` may be null. Without preferences the two preference ports are left as they
// were; without an asset manager loadText still answers, with an empty text.
void PlugModel(Core::ModuleContext& context, Core::AssetManager* assets, Core::IPreferences* prefs) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto model = binder.GetOrBindSingle<Trial::TrialModel>();
    model->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    Trial::TrialPorts& ports = model->ports;
    ports.makeItem = &MakeItem;
    // Weak pointers keep this port from prolonging the life of the VIP service or the account.
    // Both are locked for the length of one call.
    const std::weak_ptr<Module::Vip::VipService> vip = binder.GetOrBindSingle<Module::Vip::VipService>();
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    ports.vipResetCount = [vip, user]() -> std::optional<int> {
        const auto vips = vip.lock();
        const auto account = user.lock();
        const Module::Vip::VipConfig* row =
            vips && account ? vips->GetVIPConfig(account->Account.vip) : nullptr;
        // nullopt keeps "no VIP row" apart from a row that grants 0 resets. The dungeon's
        // vipBuyCount folds both cases into 0.
        if (!row) return std::nullopt;
        return row->trialResetCount();
    };
    if (prefs) {
        // A key that was not stored reads as 0, so it looks the same as a stored 0.
        ports.readPref = [prefs](const std::string& key) { return prefs->GetInt(key, 0); };
        ports.writePref = [prefs](const std::string& key, int value) {
            prefs->SetInt(key, value);
            // Saved with the write itself, so the value does not wait for some later save.
            prefs->Save();
        };
    }
    // Without an asset manager `done` runs before this call returns; otherwise it runs when the
    // load calls back. Callers therefore need their state ready before they ask.
    ports.loadText = [assets](const std::string& name, std::function<void(const std::string&)> done) {
        if (!assets) return done(std::string());
        assets->Load(name, false, [done](const std::string&, const Engine::AssetPtr& asset) {
            // The cast gives null for a null asset as well as for one that is not text, and both
            // reach `done` as an empty string.
            const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
            done(text ? text->text() : std::string());
        });
    };
}

// The windows' ports are reached through a static accessor and not through the binder, so plugging
// another context overwrites the functions and signals set for the one before.
void PlugViews(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Trial::TrialViewPorts& views = Trial::TrialViewPorts::Current();
    views.now = [] { return static_cast<float>(Engine::Time::GameTime()); };
    views.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The message's OK callback delivers an int, which is dropped here because `confirmed` takes
    // no argument.
    views.confirm = [](int id, std::function<void()> confirmed) {
        Module::Sysmsg::SysmsgManager::Execute(
            id, Core::SysmsgOk([done = std::move(confirmed)](int) { done(); }));
    };
    const std::weak_ptr<Module::UIFormation::FormationModel> formation =
        binder.GetOrBindSingle<Module::UIFormation::FormationModel>();
    // Gives one id per field cell, in cell order, with 0 for an empty cell. A hero with id 7 alone
    // in cell 4 gives {0, 0, 0, 0, 7, 0, 0, 0, 0}; if the formation model is gone, nine zeros come
    // back.
    views.fieldHeroes = [formation] {
        std::array<int, 9> ids{};
        if (const auto model = formation.lock())
            for (std::size_t cell = 0; cell < ids.size(); ++cell)
                if (const auto& hero = model->GetFieldHeroes()[cell]) ids[cell] = hero->config.id();
        return ids;
    };
    Module::Battle::BattleManager* battles = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    // Any link between the battle manager and the hero data may be missing, so the chain is
    // checked from left to right before the last line follows it. Just the first relief entry
    // counts, and 0 stands for no relief hero.
    views.reliefHero = [battles](int reinforceId) {
        Module::Battle::BundleProvider* bundle = battles ? battles->bundleProv() : nullptr;
        const Module::Battle::ReliefData* relief = bundle ? bundle->GetReliefData(reinforceId) : nullptr;
        if (!relief || relief->reliefs.empty() || !relief->reliefs[0].troop ||
            !relief->reliefs[0].troop->heroData)
            return 0;
        return relief->reliefs[0].troop->heroData->heroId;
    };
    Core::ConfigManager* config = binder.GetOrBindSingle<Core::ConfigManager>().get();
    // Copies the display fields out of the hero's table row. With no table or no row the TrialHero
    // keeps its default values, and createHero is not called for the unknown id.
    views.hero = [config](int heroId) {
        Trial::TrialHero hero;
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::HeroConfig>() : nullptr;
        if (const Core::PB::HeroConfig* row = table ? (*table)[heroId] : nullptr) {
            hero.name = row->name();
            hero.asset = row->asset();
            hero.rangeType = static_cast<int>(row->rangeType());
            hero.type = static_cast<int>(row->type());
            // The colour id of the hero's kind and potential picks its frame and name colour.
            if (const auto made = Module::Hero::HeroManager::createHero(heroId)) hero.color = made->color();
        }
        return hero;
    };
    // The returned vector owns its strings, so it does not depend on the table handle, which is
    // released when the lambda ends.
    views.constTexts = [config](int constId) {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const auto texts = Core::ConstVars(table.get()).GetStringValues(constId);
        return std::vector<std::string>(texts.begin(), texts.end());
    };
    // The signals come from the binder's single bindings instead of being created here, so other
    // code that asks the same binder for one of these types meets the windows on the same object.
    views.next = binder.GetOrBindSingle<Trial::TrialNextSignal>();
    views.retry = binder.GetOrBindSingle<Trial::TrialRetrySignal>();
    views.receiveView = binder.GetOrBindSingle<Trial::TrialReceiveViewSignal>();
    views.resetView = binder.GetOrBindSingle<Trial::TrialResetViewSignal>();
    views.itemListClose = binder.GetOrBindSingle<Trial::TrialItemListCloseSignal>();
    views.updateRank = binder.GetOrBindSingle<Trial::TrialUpdateRankSignal>();
    views.vipChange = binder.GetOrBindSingle<Core::UserVipChangeSignal>();
}

void PlugDungeon(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                 Module::ImperialCity::ImperialCityService* city) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    auto service = binder.GetOrBindSingle<TrialDup::TrialDupService>();
    service->battleManager = binder.GetOrBindSingle<Module::Battle::BattleManager>().get();
    // The loader is a static member that captures the address of `ui`. It is not tied to the
    // service's lifetime, so `ui` has to outlive its use.
    TrialDup::TrialDupView::loadTemplate = [windows = &ui](const std::string& name,
                                                           TrialDup::TrialDupView::Loaded done) {
        windows->Templates().Load(name, std::move(done));
    };
    TrialDup::TrialDupPorts& ports = service->ports;
    Module::UI::UiWiring* windows = &ui;
    ports.showSysmsg = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // A fight's result arrives while the battle screen holds the window lock: its window
    // waits in the manager's cache until the battle screen is left instead of being dropped.
    ports.openMenu = [windows](int menuId, std::vector<std::any> parameters) {
        // The menu manager is looked up per call, and without one the request is dropped. The
        // parameters move into a shared vector, the form in which they are handed to the cache.
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenuCache(menuId, std::make_shared<std::vector<std::any>>(std::move(parameters)));
    };
    ports.canOpenMenu = [windows](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        // No window manager counts as "cannot open".
        return menus && menus->CheckCanOpen(menuId);
    };
    ports.makeItem = &MakeItem;
    // Without a city service the five home-city ports are not touched here, so code that calls
    // them must allow for an empty one.
    if (city) {
        ports.hideCityMenu = [city](int menu) { city->AddStructureHideMenu(menu); };
        ports.showCityMenu = [city](int menu) { city->RemoveStructureHideMenu(menu); };
        ports.cityImage = [city](int structure, int image) { city->ChangeStructureImage(structure, image); };
        ports.citySeason = [city] { return static_cast<int>(city->Model().season); };
        ports.cityRedPoint = [city](int menu, bool on) { city->OnSetRedPoint(menu, on); };
    }
    TrialDup::TrialDupViewPorts& views = TrialDup::TrialDupViewPorts::Current();
    views.now = [] { return static_cast<float>(Engine::Time::GameTime()); };
    // Copies the port assigned above, so this line has to stay after that assignment.
    views.showSysmsg = ports.showSysmsg;
    Core::ConfigManager* config = binder.GetOrBindSingle<Core::ConfigManager>().get();
    // Ids of 0 or less stand for no boss: createHero is not asked and the window gets null.
    views.bossHero = [](int heroId) -> std::shared_ptr<Module::CommonUI::IHeadHero> {
        return heroId > 0 ? Module::Hero::HeroManager::createHero(heroId) : nullptr;
    };
    views.heroName = [config](int heroId) {
        const auto table = config ? config->GetConfig<std::int32_t, Core::PB::HeroConfig>() : nullptr;
        const Core::PB::HeroConfig* row = table ? (*table)[heroId] : nullptr;
        return row ? row->name() : std::string();
    };
    const std::weak_ptr<Module::Vip::VipService> vip = binder.GetOrBindSingle<Module::Vip::VipService>();
    const std::weak_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    views.vipBuyCount = [vip, user] {
        const auto vips = vip.lock();
        const auto account = user.lock();
        const Module::Vip::VipConfig* row =
            vips && account ? vips->GetVIPConfig(account->Account.vip) : nullptr;
        return row ? static_cast<int>(row->redBuyCount()) : 0;
    };
    // Answers an item source's link to a chapter. The any holds a non-owning TrialDupVO*, so a
    // reader must cast to exactly that pointer type. An empty any means that there is no service,
    // no such chapter or a chapter that is not open. The service is read from its static instance
    // when the link is followed.
    Module::Inventory::ItemSourcePorts::Current().openTrialChapter = [](int chapter) -> std::any {
        TrialDup::TrialDupService* dungeon = TrialDup::TrialDupService::instance;
        TrialDup::TrialDupVO* vo =
            dungeon ? dungeon->GetBuilDingDupVO(static_cast<std::uint32_t>(chapter)) : nullptr;
        if (!vo || !vo->isOpen) return {};
        return vo;
    };
}

} // namespace

void RegisterTrialParts() {
    Core::ConfigManager::AddRegistrar(&Trial::RegisterTrialTables);
    Core::ConfigManager::AddRegistrar(&TrialDup::RegisterTrialDupTables);
    Trial::RegisterTrialTemplateComponents();
    TrialDup::RegisterTrialDupTemplateComponents();
}

// `fill` can run long after this call when the popup waits in the cache, so it owns the items and
// the callback. Without a window manager nothing opens and `onClosed` is not run.
void OpenRewardList(Module::UI::UiWiring* windows, std::vector<Module::Inventory::ItemPtr> items,
                    std::function<void()> onClosed, bool cached) {
    Module::UI::MenuManager* menus = windows ? windows->Menus() : nullptr;
    if (!menus) return;
    auto fill = [list = std::move(items), onClosed = std::move(onClosed)](Module::UI::Window& window) {
        auto* popup = dynamic_cast<Trial::TrialRewardList*>(&window);
        if (!popup) return;
        popup->UpdateView(list);
        // An empty callback is not registered, so callers may pass nullptr.
        if (onClosed) popup->OnCloseOnce(onClosed);
    };
    if (cached)
        menus->OpenMenuCache(Trial::TrialRewardList::kMenuId, std::move(fill));
    else
        menus->OpenMenu(Trial::TrialRewardList::kMenuId, std::move(fill));
}

// Words that make no item are skipped: three words of which one fails give a popup with two items.
// If none is left, the result is false and `onClosed` is dropped, so the caller has to carry on by
// itself. True says that at least one item was made.
bool OpenRewardWords(Module::UI::UiWiring* windows, const std::vector<std::uint64_t>& words,
                     std::function<void()> onClosed) {
    std::vector<Module::Inventory::ItemPtr> items;
    for (const std::uint64_t word : words)
        if (auto item = MakeItem(word)) items.push_back(std::move(item));
    if (items.empty()) return false;
    OpenRewardList(windows, std::move(items), std::move(onClosed));
    return true;
}

// Call it with a `ui` that outlives the context's use of these ports, as its address is captured.
// `assets`, `city` and `prefs` may be null.
void PlugTrial(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::AssetManager* assets,
               Module::ImperialCity::ImperialCityService* city, Core::IPreferences* prefs) {
    PlugModel(context, assets, prefs);
    PlugViews(context);
    PlugDungeon(context, ui, city);
    // The timed activities' rewards of kind 41 come in the reward list.
    Module::UI::UiWiring* windows = &ui;
    context.injectionBinder().GetOrBindSingle<Module::Activity::OpenActModel>()->ports.showRewardList =
        [windows](std::vector<std::uint64_t> words, std::vector<std::uint32_t>, std::vector<std::uint32_t>,
                  std::function<void()> onClosed) {
            // The two number lists that arrive with the words are not used. The activity gets
            // OpenRewardWords' answer back, and false means that `onClosed` will not be called
            // from here.
            return OpenRewardWords(windows, words, std::move(onClosed));
        };
}

} // namespace Vek::App
