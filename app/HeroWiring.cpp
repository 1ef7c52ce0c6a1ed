#include "HeroWiring.h"

#include "ScriptActions.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "devtools/battlelog/TextToFile.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationSignals.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/watchers/HeroWatchers.h"
#include "hud/HudRegistration.h"
#include "hud/MainUISignals.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "lua/LuaPropLists.h"
#include "net/PacketManager.h"
#include "platform/PlatformService.h"
#include "player/account/AccountModel.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "pve/campaign/DungeonService.h"
#include "startup/AppPorts.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "widgets/icons/MaskComponents.h"

#include <functional>
#include <memory>

namespace Vek::App {
namespace {

namespace Hero = Module::Hero;

// The roster as the item code asks for heroes.
class RosterForItems final : public Module::Inventory::IHeroRoster {
public:
    std::shared_ptr<Module::Inventory::HeroInfo> Find(std::uint32_t uid) const override {
        Hero::UserHeroData* roster = Hero::UserHeroData::instance;
        const auto hero = roster ? roster->Find(uid) : nullptr;
        if (!hero) return nullptr;
        auto shown = std::make_shared<Module::Inventory::HeroInfo>();
        shown->uid = hero->uid();
        shown->id = hero->config.id();
        shown->name = hero->config.name();
        shown->color = hero->color();
        shown->AssetHead = hero->AssetHead();
        shown->starColor = hero->starColor();
        shown->starLevel = hero->starLevel();
        shown->potential = hero->potential();
        return shown;
    }
    int GetCardHadNum(int heroId, std::uint32_t uid) const override {
        return Hero::HeroManager::GetCardHadNum(heroId, uid);
    }
};

// The game start's hero part: the hero menu's red point from the fighting heroes, and
// the carmot stages told once more for the scripts' screens that open now.
class HeroGameStart final : public Core::ChainedGameStartSteps {
public:
    HeroGameStart(std::shared_ptr<Core::IGameStartSteps> inner, std::weak_ptr<Hero::HeroService> service)
        : ChainedGameStartSteps(std::move(inner)), service_(std::move(service)) {}

    void RefreshHeroMenuRedPoint() override {
        ChainedGameStartSteps::RefreshHeroMenuRedPoint();
        if (Hero::UserHeroData* roster = Hero::UserHeroData::instance) roster->onRefreshRedPoint();
    }
    void StartFeatureHooks() override {
        ChainedGameStartSteps::StartFeatureHooks();
        // The card pictures' hollow masks take their edges from the card table.
        if (Hero::HeroConfigManager* tables = Hero::HeroConfigManager::instance)
            Module::CommonUI::TextureMask::MaskDic = tables->heroCardAssets();
        if (const auto service = service_.lock()) {
            // The bound items worn at login join their bonds once the equipment is known.
            if (service->yokeManager) service->yokeManager->refreshAllEquip();
            // From now on the tavern's bubble follows the token stack; shown at once for
            // the tokens the player holds at login.
            service->tavernBubble.checkBubble();
            service->tavernBubble.itemChangeFun();
            service->InitCarmotHeroStage();
        }
    }

private:
    std::weak_ptr<Hero::HeroService> service_;
};

struct HeroParts {
    Hero::UserHeroData roster;
    std::shared_ptr<Hero::HeroService> service;
    RosterForItems forItems;
    std::function<int()> accountLevel;
};

} // namespace

namespace {

// Growth states make their step-up and legend lines and their red-point trees; the
// trees follow the context's account, roster, step-up and line signals.
void PlugGrowthLines(Engine::InjectionBinder& binder, Hero::UserHeroData& roster) {
    Hero::HeroInfo::channelBuild = [] { return Core::PlatformService::instance().ChannelType() != 0; };
    Hero::HeroUpstepModel::Plug();
    Hero::HeroLegendModel::Plug();
    Hero::HeroWatcher::Plug();
    Hero::HeroYokeModel::Plug();
    Hero::RedHeroModel::Plug();
    // The bond manager follows the confirmed changes of the fighting heroes.
    binder.GetOrBindSingle<Hero::HeroYokeManager>()->formationHeroChange =
        binder.GetOrBindSingle<Module::UIFormation::FormationHeroViewChangeSignal>();
    using Signals = Hero::HeroWatcherSignals;
    Signals::userLevel = binder.GetOrBindSingle<Core::UserLevelChangeSignal>();
    Signals::heroList = roster.mHeroListSignal;
    Signals::upstep = binder.GetOrBindSingle<Core::HeroUpstepChangeSignal>();
    Signals::violet = binder.GetOrBindSingle<Hero::VioletHeroStageChangeSignal>();
    Signals::carmot = binder.GetOrBindSingle<Core::CarmotHeroStageChangeSignal2>();
    Signals::dark = binder.GetOrBindSingle<Core::DarkHeroStageChangeSignal2>();
}

// The hero service follows the hero messages into the roster; its line signals are
// the context's, so the script bridge and the watchers hear them.
void PlugService(Engine::InjectionBinder& binder, Hero::HeroService& service, Hero::UserHeroData& roster) {
    service.packetManager = Core::PacketManager::Instance();
    service.userHeroData = &roster;
    service.yokeManager = binder.GetOrBindSingle<Hero::HeroYokeManager>().get();
    const auto tavern = binder.GetOrBindSingle<Hero::HeroGrogshopModel>();
    service.heroGrogshopModel = tavern.get();
    service.tavernBubble.tavern = tavern;
    auto red = binder.GetOrBindSingle<Hero::RedHeroManager>();
    red->packetManager = service.packetManager;
    red->userHeroData = &roster;
    service.redheroManager = red.get();
    service.passDay = binder.GetOrBindSingle<Core::PassDaySignal>();
    service.vipDataChange = binder.GetOrBindSingle<Core::VipDataChangeSignal>();
    Hero::HeroLineSignals& signals = service.signals;
    signals.goldheroStageChange = binder.GetOrBindSingle<Core::GoldheroStageChangeSignal>();
    signals.goldheroGiftInit = binder.GetOrBindSingle<Core::GoldHeroGiftInitSignal>();
    signals.goldheroIdChange = binder.GetOrBindSingle<Core::GoldHeroIdChangeSignal>();
    signals.violetheroStageChange = binder.GetOrBindSingle<Hero::VioletHeroStageChangeSignal>();
    signals.carmotheroStageChange = binder.GetOrBindSingle<Core::CarmotHeroStageChangeSignal>();
    signals.carmotheroTalentsInit = binder.GetOrBindSingle<Core::CarmotHeroTalentsInitSignal>();
    signals.darkheroStageChange = binder.GetOrBindSingle<Core::DarkHeroStageChangeSignal>();
    signals.heritage = binder.GetOrBindSingle<Core::HeritageSignal>();
    Hero::HeroLineMessages& lines = service.lines();
    lines.heroUpstepChangeSignal = binder.GetOrBindSingle<Core::HeroUpstepChangeSignal>();
    lines.carmotheroStageChange2 = binder.GetOrBindSingle<Core::CarmotHeroStageChangeSignal2>();
    lines.darkheroStageChange2 = binder.GetOrBindSingle<Core::DarkHeroStageChangeSignal2>();
    service.ports.showSystemMessage = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    service.ports.battleServerLog = [](const std::string& content) {
        Module::DevTools::TextToFile::WriteServerLogToFile(content);
    };
    if (auto user = binder.GetOrBindSingle<Core::UserData>())
        service.ports.setAvatars = [user](std::uint64_t avatars) {
            user->Account.avatar_activated = avatars;
        };
}

// A removed hero's item view goes with it; a ten-draw's hero cards show in the item-get window.
void PlugItemViews(Hero::HeroService& service, const std::shared_ptr<Module::Inventory::ItemModel>& items) {
    const std::weak_ptr<Module::Inventory::ItemModel> weak = items;
    service.ports.dropItemView = [weak](std::uint32_t uid) {
        if (const auto model = weak.lock(); model && model->adapter) model->adapter->Remove(uid);
    };
    service.lines().showDrawnCards = [weak](const std::vector<int>& cardItemIds) {
        const auto model = weak.lock();
        if (!model || !model->factory) return;
        std::vector<Module::Inventory::ItemPtr> cards;
        for (int id : cardItemIds) cards.push_back(model->factory->MakeItem(id, 1));
        model->ports.openItemGet(std::move(cards));
    };
}

} // namespace

void PlugHeroes(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    // The context owns the roster and its feed.
    auto parts = std::make_shared<HeroParts>();
    binder.BindValue<HeroParts>(parts);
    Hero::UserHeroData& roster = parts->roster;
    Hero::UserHeroData::instance = &roster;
    binder.BindValue<Hero::HeroListChangeSignal>(roster.mHeroListSignal);
    binder.BindValue<Hero::TotalBattlePointsChangeSignal>(roster.mHeroBattleSignal);
    roster.buttonRedPointSignal = [](int menu, bool on) {
        Module::MainUI::HudWiring::MarkSignal().Dispatch(menu, on, Module::MainUI::MenuButtonMark::RedPoint);
    };
    if (auto user = binder.GetOrBindSingle<Core::UserData>()) {
        Hero::HeroInfo::accountLists = user->Account.commonProps.get();
        Module::ILuaPropLists::Install(Module::ILuaPropLists::OfAccount(user->Account.commonProps));
        parts->accountLevel = [user] { return user->Account.level; };
        roster.storeFights = [user](const Hero::UserHeroData::HeroList& fights) {
            user->Account.heros.clear();
            for (const auto& hero : fights) user->Account.heros.push_back(hero->uid());
        };
    }
    PlugGrowthLines(binder, roster);
    parts->service = binder.GetOrBindSingle<Hero::HeroService>();
    PlugService(binder, *parts->service, roster);
    roster.removeNewHero = [service = parts->service.get()](std::uint32_t uid) {
        service->RemoveNewHero(uid);
    };
    parts->service->accountLevel = parts->accountLevel;
    Core::AppPorts& app = Core::AppPorts::Current();
    app.gameStart = std::make_shared<HeroGameStart>(app.gameStart, parts->service);
    if (auto items = binder.GetInstance<Module::Inventory::ItemModel>()) {
        items->heroes = &parts->forItems;
        PlugItemViews(*parts->service, items);
    }
    if (auto pack = binder.GetInstance<Module::Inventory::SubSysPack>()) pack->heroes = &parts->forItems;
}

void PlugHeroLevel(Module::Account::AccountModel& account) {
    account.refreshHeroLevel = [](int level) {
        Hero::HeroInfo::accountLevel = level;
        if (Hero::UserHeroData::instance) Hero::UserHeroData::instance->RefreshLevel(level);
    };
}

void PlugHeroCity(Core::ModuleContext& context, Module::UI::UiWiring& ui,
                  Module::ImperialCity::ImperialCityService* city) {
    auto service = context.injectionBinder().GetInstance<Hero::HeroService>();
    if (!service) return;
    const auto unlocked = [windows = &ui](int menuId) {
        Module::UI::MenuManager* menus = windows->Menus();
        return menus && menus->CheckMenuOpen(menuId, false);
    };
    service->ports.menuUnlocked = unlocked;
    Hero::TavernBubblePorts& bubble = service->tavernBubble.ports;
    bubble.menuUnlocked = unlocked;
    bubble.dungeonLevelPassed = [](int levelId) {
        const Module::Dungeon::DungeonService* campaign = Module::Dungeon::DungeonService::instance;
        return campaign && campaign->CheckDungeonLevelPass(levelId);
    };
    if (!city) return;
    service->ports.hideStructureMenu = [city](int menuId, bool hidden) {
        if (hidden)
            city->AddStructureHideMenu(menuId);
        else
            city->RemoveStructureHideMenu(menuId);
    };
    bubble.setStructureBubble = [city](int structure, int menuId, const std::string& asset, int priority) {
        city->SetStructureBubble(structure, menuId, asset, priority);
    };
}

namespace {

// What the hero windows ask of the hero service, for the scripted player; each is false
// while its hero is not in the roster (or the service is not up).

Hero::HeroUpstepFeed* UpstepFeed(HeroParts* parts) {
    return parts && parts->service ? parts->service->lines().upstep() : nullptr;
}

// The star panel's automatic step-up ("upstep <hero uid>").
bool HeroUpstep(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    auto parts = context.injectionBinder().GetInstance<HeroParts>();
    Hero::HeroUpstepFeed* feed = UpstepFeed(parts.get());
    const auto hero = feed ? parts->roster.Find(numbers[0]) : nullptr;
    if (!hero || !hero->heroVO) return false;
    feed->C_HeroUpstep0x125(*hero->heroVO, nullptr, Hero::HeroUpstepFeed::kAuto);
    return true;
}

// The needed-items window's opening of a growth slot ("growup <hero uid> <slot 0 to 5>").
bool HeroGrowup(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    constexpr std::uint32_t kSlots = 6;
    auto parts = context.injectionBinder().GetInstance<HeroParts>();
    Hero::HeroUpstepFeed* feed = UpstepFeed(parts.get());
    if (numbers[1] >= kSlots || !feed || !parts->roster.Find(numbers[0])) return false;
    feed->C_HeroGrowup0x124(numbers[0], numbers[1]);
    return true;
}

// The training view's lighting of a red-hero star ("train <hero uid> <star 0 to 5>"), no
// copies or items spent.
bool RedHeroTrain(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    constexpr std::uint32_t kStars = 6;
    auto parts = context.injectionBinder().GetInstance<HeroParts>();
    auto red = context.injectionBinder().GetInstance<Hero::RedHeroManager>();
    if (numbers[1] >= kStars || !parts || !red) return false;
    const auto hero = parts->roster.Find(numbers[0]);
    const auto* model = hero && hero->heroVO ? Hero::RedHeroModel::Of(*hero->heroVO) : nullptr;
    if (!model) return false;
    // As the training window sends it: the module in the low four bits, the star above.
    red->SendRedHeroEvolve(numbers[0], model->trainState + numbers[1] * 16, {}, {});
    return true;
}

// The bond picker's binding of a hero member ("bond <main uid> <member uid> <bond id>"):
// put on (1), member kind 0.
bool HeroBond(Core::ModuleContext& context, const ScriptActions::Numbers& numbers) {
    auto parts = context.injectionBinder().GetInstance<HeroParts>();
    if (!parts || !parts->service || !parts->roster.Find(numbers[0])) return false;
    parts->service->lines().C_Hero_LightYoke_0x12B(
        1, static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]), 0);
    return true;
}

} // namespace

void RegisterHeroParts() {
    Core::ConfigManager::AddRegistrar(&Hero::RegisterHeroTables);
    ScriptActions& actions = ScriptActions::Shared();
    actions.Add("upstep", 1, &HeroUpstep);
    actions.Add("growup", 2, &HeroGrowup);
    actions.Add("train", 2, &RedHeroTrain);
    actions.Add("bond", 3, &HeroBond);
}

} // namespace Vek::App
