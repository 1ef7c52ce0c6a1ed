/*
 * Supplies the forge windows with hero lists, the heritage window's services and sound, all
 * through static service blocks. PlugForgeHeroes needs ForgeServices::current to be set already
 * and otherwise does nothing, heritage included. The list callbacks look at the roster each time
 * they are called, filter it by a hero's growth and convert the survivors into items.
 * PlugForgeSound is separate and adds just the sound callback to the same block.
 */
#include "ForgeWiring.h"

#include "activities/shop/vip/VipService.h"
#include "core/ModuleContext.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/time/Time.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroService.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/forge/AssembleView.h"
#include "items/forge/HeritageView.h"
#include "items/forge/RebirthRules.h"
#include "net/PacketManager.h"
#include "startup/AppSignals.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/util/RuleManager.h"

#include <memory>
#include <vector>

namespace Vek::App {
namespace {

namespace Inventory = Module::Inventory;
using Module::Hero::HeroInfo;
using Module::Hero::UserHeroData;

// The roster's heroes that `keep` accepts, as the item code shows heroes.
std::vector<Inventory::ItemPtr> HeroItems(const UserHeroData::HeroList& heroes,
                                          const Inventory::ItemModel& items,
                                          const std::function<bool(const HeroInfo&)>& keep) {
    // Without the item model's hero lookup or adapter the list is empty. Otherwise the roster's
    // order is kept, and a hero whose adaptation yields nothing is skipped.
    std::vector<Inventory::ItemPtr> shown;
    if (!items.heroes || !items.adapter) return shown;
    for (const auto& hero : heroes)
        if (hero && keep(*hero))
            if (auto item = items.adapter->Adapt(items.heroes->Find(hero->uid())))
                shown.push_back(std::move(item));
    return shown;
}

} // namespace

void PlugForgeHeroes(Core::ModuleContext& context) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    Module::Forge::ForgeServices* forge = Module::Forge::ForgeServices::current;
    if (!forge) return;
    // The signal is taken once, at plug time, so the roster must exist by then for the windows to
    // follow its changes; the callbacks below read the roster instance afresh.
    if (UserHeroData::instance) forge->heroListChange = UserHeroData::instance->mHeroListSignal;
    const std::weak_ptr<Inventory::ItemModel> items = binder.GetOrBindSingle<Inventory::ItemModel>();
    const std::weak_ptr<Module::AccessoryModel> accessories =
        binder.GetOrBindSingle<Module::AccessoryModel>();
    forge->breakHeroes = [items, accessories] {
        const auto model = items.lock();
        UserHeroData* roster = UserHeroData::instance;
        if (!model || !roster) return std::vector<Inventory::ItemPtr>{};
        const auto accessory = accessories.lock();
        // Offers idle heroes without any growth: a star, a precious, gold training or one enhanced
        // accessory is enough to keep a hero out. If the accessory model is gone, that last test
        // counts as not enhanced. Capturing accessory by reference works because HeroItems runs
        // the filter before this lambda returns.
        return HeroItems(roster->GetIdles(), *model, [&accessory](const HeroInfo& hero) {
            return !hero.hasStar() && !hero.hasPrecious() && !hero.hasGoldTrain() &&
                   !(accessory && accessory->hasAccessoryHasEnhance(hero.uid()));
        });
    };
    forge->rebirthHeroes = [items, accessories](bool withAccessories) {
        const auto model = items.lock();
        UserHeroData* roster = UserHeroData::instance;
        if (!model || !roster) return std::vector<Inventory::ItemPtr>{};
        const auto accessory = accessories.lock();
        // Starts from the whole roster, not just the idle heroes, so fighting is passed on as a
        // fact about the hero. The decision itself lies in RebirthRules, with the caller's choice
        // about accessories.
        return HeroItems(roster->GetAllRef(), *model, [&accessory, withAccessories](const HeroInfo& hero) {
            const Module::Forge::RebirthRules::HeroGrowth growth{
                .fighting = hero.state() == Module::CommonUI::HeroState::Fight,
                .star = hero.hasStar(),
                .precious = hero.hasPrecious(),
                .goldTrain = hero.hasGoldTrain(),
                .enhancedAccessory = accessory && accessory->hasAccessoryHasEnhance(hero.uid())};
            return Module::Forge::RebirthRules::Reborn(growth, withAccessories);
        });
    };

    // Static because current keeps pointing at it after this function returns; plugging again
    // refills the same object.
    static Module::Forge::HeritageServices heritage;
    heritage.config = binder.GetOrBindSingle<Core::ConfigManager>().get();
    heritage.packets = Core::PacketManager::Instance();
    heritage.heritage = binder.GetOrBindSingle<Core::HeritageSignal>();
    const std::weak_ptr<Module::Vip::VipService> vip = binder.GetOrBindSingle<Module::Vip::VipService>();
    heritage.daysPerCrystal = [vip] {
        const auto service = vip.lock();
        // Read at each call so that a changed VIP level counts at once; no service or no row for
        // the level gives 0 days.
        const auto* row = service ? service->CurrentLevelVIPConfig() : nullptr;
        return row ? static_cast<int>(row->heritageCount()) : 0;
    };
    // The hero service stamps the heritage report with the same clock.
    heritage.now = [] { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); };
    // A clock that is already set is kept, so this only fills the gap.
    if (auto heroes = binder.GetOrBindSingle<Module::Hero::HeroService>(); !heroes->ports.now)
        heroes->ports.now = heritage.now;
    heritage.message = [](int id) { Module::Sysmsg::SysmsgManager::Execute(id); };
    heritage.openRule = [](int rule) { Module::Rule::RuleManager::OpenRule(rule); };
    Module::Forge::HeritageServices::current = &heritage;
}

void PlugForgeSound(Core::AudioClipManager* sound) {
    Module::Forge::ForgeServices* forge = Module::Forge::ForgeServices::current;
    // Leaves playSound as it was when either side is missing. The sound manager is captured as a
    // plain pointer and has to outlive the callback's use.
    if (!forge || !sound) return;
    forge->playSound = [sound](const std::string& clip) { sound->LoadAndPlayAudio(clip); };
}

} // namespace Vek::App
