/*
 * Connects the lord skill, tavern, barracks and hero directory windows to the services behind
 * them. Each feature has a function-local static ports object that is filled with getters and
 * actions and then published through its class's current pointer, which is how the windows find
 * it. PlugHeroCityWindows runs the four helpers and also supplies the two functions that fill the
 * city's unlock tips. Getters read the account, items and configuration when called, so windows
 * see present values, and they fall back to zero, empty or false when a source is absent. The
 * directory additionally hooks into the game start chain.
 */
#include "HeroCityWindowsWiring.h"

#include "activities/shop/vip/VipService.h"
#include "core/CallUtil.h"
#include "core/ModuleContext.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracksview/BarrackTechCells.h"
#include "heroes/barracksview/BarrackWindowPorts.h"
#include "heroes/barracksview/BarracksViewRegistration.h"
#include "heroes/directory/DirectoryPorts.h"
#include "heroes/directory/DirectoryViewRegistration.h"
#include "heroes/directory/HeroDirManager.h"
#include "heroes/formation/FormationTables.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillViewRegistration.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/TavernViewRegistration.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityFeaturePorts.h"
#include "pve/campaign/DungeonService.h"
#include "startup/AppPorts.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

void RegisterHeroCityWindowParts() {
    Module::MasterSkill::RegisterLordSkillViewTemplateComponents();
    Module::Hero::RegisterTavernViewTemplateComponents();
    Module::BarrackTech::RegisterBarracksViewTemplateComponents();
    Module::Hero::RegisterDirectoryViewTemplateComponents();
}

namespace {
// Gives an empty list when the configuration, the table or the row is missing, so callers need no
// separate check. The texts are copied out and do not depend on the table afterwards.
std::vector<std::string> ConstTexts(int constId) {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const auto* row = table ? (*table)[constId] : nullptr;
    if (!row) return {};
    const auto values = Core::GetStringValues(*row);
    return {values.begin(), values.end()};
}

// The message is shown with a callback only if confirm is set. The number that the callback
// receives is ignored, so confirm runs whatever its value.
void ShowMessage(int id, std::vector<std::string> arguments, std::function<void()> confirm) {
    Module::Sysmsg::SysmsgManager::Args args(arguments.begin(), arguments.end());
    if (confirm)
        Module::Sysmsg::SysmsgManager::Execute(
            id, [run = std::move(confirm)](int) { run(); }, std::move(args));
    else
        Module::Sysmsg::SysmsgManager::Execute(id, std::move(args));
}

void PlugLordSkillWindows(Engine::InjectionBinder& binder, Module::ImperialCity::ImperialCityService* city) {
    namespace M = Module::MasterSkill;
    // Static because its address is published below and is used long after this function returns.
    // A later call refills the same object instead of making a new one.
    static M::LordSkillWindowPorts ports;
    ports.service = binder.GetOrBindSingle<M::MasterSkillService>().get();
    ports.showMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    // The account is only looked up, not created, so it must already be bound here; otherwise sex
    // and lord stay unset and callers have to test them.
    if (auto user = binder.GetInstance<Core::UserData>()) {
        ports.sex = [user] { return static_cast<int>(user->Account.sex); };
        ports.lord = [user] { return user->Account.lord(); };
    }
    if (city) ports.mainPalaceLevel = [city]() -> std::optional<int> { return city->MainPalaceLevel(); };
    M::LordSkillWindowPorts::current = &ports;
}

void PlugBarrackWindows(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui) {
    namespace B = Module::BarrackTech;
    static B::BarrackWindowPorts ports;
    ports.service = binder.GetOrBindSingle<B::BarrackTechService>().get();
    // The VIP row's upgrade discount shortens the research time shown.
    const std::weak_ptr<Module::Vip::VipService> vip = binder.GetOrBindSingle<Module::Vip::VipService>();
    // The percentage source is held weakly and read per call, so a VIP level gained while the
    // window is open counts from the next read; no service or no row means a discount of 0.
    ports.vipDiscount = [vip] {
        const auto service = vip.lock();
        const auto* row = service ? service->CurrentLevelVIPConfig() : nullptr;
        return row ? static_cast<int>(row->barrackAndStructureUpgradeDiscount()) : 0;
    };
    if (auto user = binder.GetInstance<Core::UserData>()) ports.gold = [user] { return user->Account.gold; };
    std::weak_ptr<Module::Inventory::ItemModel> items = binder.GetInstance<Module::Inventory::ItemModel>();
    ports.itemCount = [items](int itemId) -> std::int64_t {
        const auto model = items.lock();
        const auto item = model ? model->GetItemOrMake(itemId) : nullptr;
        return item ? item->Count() : 0;
    };
    // Searches the currency slots in ascending order and answers the first whose item id matches;
    // with no match, or without the item model, the answer is slot 0.
    ports.currencySlot = [items](int itemId) {
        const auto model = items.lock();
        for (int slot = 0; model && slot < Module::Inventory::ItemModel::kCurrencySlots; ++slot)
            if (model->GetCurrencyItemId(slot) == itemId) return slot;
        return 0;
    };
    // An absent formation row gives nullopt, which the window can tell apart from a row whose name
    // is empty.
    ports.formationName = [](int formationId) -> std::optional<std::string> {
        Core::ConfigManager* configs = Core::ConfigManager::instance;
        const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::FormationConfig>() : nullptr;
        const auto* row = table ? (*table)[formationId] : nullptr;
        if (!row) return std::nullopt;
        return row->name();
    };
    ports.showMessage = &ShowMessage;
    ports.realTime = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    // The window's arguments travel as a shared list of std::any. The stored type is exactly a
    // BarrackTechVO pointer, so the receiver has to cast to that same type, and the object must
    // outlive the window's use of it because only its address is passed.
    ports.openUpLevel = [windows = &ui](B::BarrackTechVO* vo) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(B::BarrackTechCell::kUpLevelMenu,
                            std::make_shared<std::vector<std::any>>(std::vector<std::any>{vo}));
    };
    B::BarrackWindowPorts::current = &ports;
}

// Every game start after a login rebuilds the directory's entries.
class HeroDirGameStart final : public Core::ChainedGameStartSteps {
public:
    HeroDirGameStart(std::shared_ptr<Core::IGameStartSteps> inner,
                     std::weak_ptr<Module::Hero::HeroDirManager> manager)
        : ChainedGameStartSteps(std::move(inner)), manager_(std::move(manager)) {}

    void StartFeatureHooks() override {
        // The earlier steps finish before the directory is rebuilt, so whatever they set up is
        // already there for Initialize.
        ChainedGameStartSteps::StartFeatureHooks();
        if (const auto manager = manager_.lock()) manager->Initialize();
    }

private:
    std::weak_ptr<Module::Hero::HeroDirManager> manager_;
};

void PlugDirectory(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui) {
    namespace H = Module::Hero;
    static H::DirectoryPorts ports;
    const auto manager = binder.GetOrBindSingle<H::HeroDirManager>();
    // The ports hold a plain pointer and the game start step a weak one; neither keeps the manager
    // alive, which is left to the binder.
    ports.manager = manager.get();
    Core::AppPorts& app = Core::AppPorts::Current();
    app.gameStart = std::make_shared<HeroDirGameStart>(app.gameStart, manager);
    // The integer counterpart of ConstTexts: same table, but the row's value list is returned, and
    // a missing row again gives an empty list.
    ports.constInts = [](int constId) {
        Core::ConfigManager* configs = Core::ConfigManager::instance;
        const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        const auto* row = table ? (*table)[constId] : nullptr;
        return row ? std::vector<int>(row->value.begin(), row->value.end()) : std::vector<int>{};
    };
    // Here the std::any holds a shared pointer, so the argument list itself keeps the hero alive
    // until the window has taken it.
    ports.openWithHero = [windows = &ui](int menuId, std::shared_ptr<H::HeroInfo> hero) {
        if (Module::UI::MenuManager* menus = windows->Menus())
            menus->OpenMenu(menuId,
                            std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::move(hero)}));
    };
    std::weak_ptr<Module::Inventory::ItemFactory> factory =
        binder.GetInstance<Module::Inventory::ItemFactory>();
    std::weak_ptr<Module::Inventory::ItemSourceSignal> sources =
        binder.GetOrBindSingle<Module::Inventory::ItemSourceSignal>();
    // The item is made with a count of 0 because it serves only to ask for and show its sources,
    // not as a possession. An item without a source dispatches nothing, so no window opens for it.
    ports.showItemSource = [factory, sources](int itemId) {
        const auto items = factory.lock();
        const auto signal = sources.lock();
        auto item = items ? items->MakeItem(itemId, 0) : nullptr;
        if (item && item->HasSource() && signal) signal->Dispatch(std::move(item), false);
    };
    H::DirectoryPorts::current = &ports;
}

void PlugTavernWindow(Engine::InjectionBinder& binder, Module::UI::UiWiring& ui,
                      Core::AudioClipManager* sound) {
    namespace H = Module::Hero;
    static H::TavernWindowPorts ports;
    // Held weakly, so askState and recruit turn into no-ops once the service is gone instead of
    // prolonging its life.
    std::weak_ptr<H::HeroService> heroes = binder.GetOrBindSingle<H::HeroService>();
    ports.askState = [heroes] {
        if (const auto service = heroes.lock()) service->lines().C_HeroGrogshop0x127();
    };
    ports.recruit = [heroes](int kind, int count) {
        if (const auto service = heroes.lock()) service->lines().C_HeroLuck0x128(kind, count);
    };
    ports.model = binder.GetOrBindSingle<H::HeroGrogshopModel>().get();
    if (auto user = binder.GetInstance<Core::UserData>()) {
        // These getters share ownership of the user data and read it at each call, so gold spent
        // in a recruit shows without plugging the window again.
        ports.accountLevel = [user] { return user->Account.level; };
        ports.gold = [user] { return user->Account.gold; };
        ports.soulGems = [user] { return user->Account.soulGem; };
    }
    // The campaign service is looked up per call; before it exists a level counts as not passed.
    ports.dungeonLevelPassed = [](int levelId) {
        const Module::Dungeon::DungeonService* campaign = Module::Dungeon::DungeonService::instance;
        return campaign && campaign->CheckDungeonLevelPass(levelId);
    };
    ports.showMessage = &ShowMessage;
    // Without an audio manager the port stays empty, so the window must test it before playing a
    // clip.
    if (sound) ports.playSound = [sound](const std::string& clip) { sound->LoadAndPlayAudio(clip); };
    ports.openMenu = [windows = &ui](int menuId) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId);
    };
    ports.constTexts = &ConstTexts;
    ports.realTime = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    // Note the order: the port takes the seconds first, while SetTimeOut takes the action first.
    ports.delay = [](float seconds, std::function<void()> action) {
        Core::CallUtil::Instance().SetTimeOut(std::move(action), seconds);
    };
    H::TavernWindowPorts::current = &ports;
}
} // namespace

void PlugHeroCityWindows(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                         Module::ImperialCity::ImperialCityService* city,
                         Module::ImperialCity::UnlockTipPorts* unlockTips, Core::AudioClipManager* sound) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // The tip ports belong to the caller and may be null; the four windows are plugged either way.
    if (unlockTips) {
        unlockTips->fillLordSkillTip = [](Engine::GameObject* tip, const Core::PB::MasterSkillConfig& row) {
            if (!tip) return;
            auto* tips = tip->GetComponent<Module::MasterSkill::MasterSkillTips>();
            // An existing component is reused, so filling the same tip object repeatedly does not
            // pile up components on it.
            if (!tips) tips = tip->AddComponent<Module::MasterSkill::MasterSkillTips>();
            tips->Config(&row);
        };
        unlockTips->fillBarrackTechTip = [](Engine::GameObject* tip,
                                            const Core::PB::BarrackTechLevelConfig& row) {
            if (!tip) return;
            auto* tips = tip->GetComponent<Module::BarrackTech::BarrackTechTips>();
            if (!tips) tips = tip->AddComponent<Module::BarrackTech::BarrackTechTips>();
            // The tip gets the row's address, not a copy made here, so the row should come from a
            // table that stays loaded.
            tips->LevelConfig_(&row);
        };
    }
    PlugLordSkillWindows(binder, city);
    PlugTavernWindow(binder, ui, sound);
    PlugBarrackWindows(binder, ui);
    PlugDirectory(binder, ui);
}

} // namespace Vek::App
