#include "HeroWiring.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroRosterFeed.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationSignals.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/watchers/HeroWatchers.h"
#include "hud/HudRegistration.h"
#include "hud/MainUISignals.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "startup/AppSignals.h"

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

struct HeroParts {
    Hero::UserHeroData roster;
    std::unique_ptr<Hero::HeroRosterFeed> feed;
    std::unique_ptr<Hero::HeroUpstepFeed> upstepFeed;
    RosterForItems forItems;
    std::function<int()> accountLevel;
};

} // namespace

void RegisterHeroParts() { Core::ConfigManager::AddRegistrar(&Hero::RegisterHeroTables); }

namespace {

// Growth states make their step-up and legend lines and their red-point trees; the
// trees follow the context's account, roster, step-up and line signals.
void PlugGrowthLines(Engine::InjectionBinder& binder, Hero::UserHeroData& roster) {
    Hero::HeroUpstepModel::Plug();
    Hero::HeroLegendModel::Plug();
    Hero::HeroWatcherTree::Plug();
    Hero::HeroYokeModel::Plug();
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
        parts->accountLevel = [user] { return user->Account.level; };
        roster.storeFights = [user](const Hero::UserHeroData::HeroList& fights) {
            user->Account.heros.clear();
            for (const auto& hero : fights) user->Account.heros.push_back(hero->uid());
        };
    }
    // New heroes take the account level; fighting heroes follow its changes.
    binder.GetOrBindSingle<Core::UserLevelChangeSignal>()->AddListener([](int, int level) {
        Hero::HeroInfo::accountLevel = level;
        if (Hero::UserHeroData::instance) Hero::UserHeroData::instance->RefreshLevel(level);
    });
    PlugGrowthLines(binder, roster);
    if (Core::PacketManager* packets = Core::PacketManager::Instance()) {
        parts->feed = std::make_unique<Hero::HeroRosterFeed>(*packets, roster);
        parts->feed->accountLevel = parts->accountLevel;
        parts->upstepFeed = std::make_unique<Hero::HeroUpstepFeed>(
            *packets, roster, binder.GetOrBindSingle<Core::HeroUpstepChangeSignal>());
    }
    if (auto items = binder.GetInstance<Module::Inventory::ItemModel>()) items->heroes = &parts->forItems;
    if (auto pack = binder.GetInstance<Module::Inventory::SubSysPack>()) pack->heroes = &parts->forItems;
}

bool HeroUpstep(Core::ModuleContext& context, std::uint32_t uid) {
    auto parts = context.injectionBinder().GetInstance<HeroParts>();
    const auto hero = parts ? parts->roster.Find(uid) : nullptr;
    if (!parts || !parts->upstepFeed || !hero || !hero->heroVO) return false;
    parts->upstepFeed->C_HeroUpstep0x125(*hero->heroVO, nullptr, Hero::HeroUpstepFeed::kAuto);
    return true;
}

} // namespace Vek::App
