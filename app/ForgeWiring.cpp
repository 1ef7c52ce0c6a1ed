#include "ForgeWiring.h"

#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/forge/AssembleView.h"
#include "items/forge/RebirthRules.h"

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
    if (UserHeroData::instance) forge->heroListChange = UserHeroData::instance->mHeroListSignal;
    const std::weak_ptr<Inventory::ItemModel> items = binder.GetOrBindSingle<Inventory::ItemModel>();
    const std::weak_ptr<Module::AccessoryModel> accessories =
        binder.GetOrBindSingle<Module::AccessoryModel>();
    forge->breakHeroes = [items, accessories] {
        const auto model = items.lock();
        UserHeroData* roster = UserHeroData::instance;
        if (!model || !roster) return std::vector<Inventory::ItemPtr>{};
        const auto accessory = accessories.lock();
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
}

} // namespace Vek::App
