/*
 * Points the seal screens' static hooks, the formation window and the city's succor option at
 * services taken from the context's binder. The callbacks that need a service hold it weakly, lock
 * it on each call and give a neutral answer once it is gone. The formation window's services and
 * the city options must exist before PlugSeals runs, since their hooks are skipped otherwise.
 */
#include "SealWiring.h"

#include "activities/quests/QuestManager.h"
#include "core/ModuleContext.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroModel.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "items/core/ItemModel.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SubSysSeal.h"
#include "items/sealview/SealHeadWatch.h"
#include "items/sealview/SealViews.h"
#include "player/account/UserData.h"
#include "player/cityview/CityFeaturePorts.h"

namespace Vek::App {

void RegisterSealParts() { Module::Seal::RegisterSealTemplateComponents(); }

void PlugSeals(Core::ModuleContext& context, Module::ImperialCity::OptionFeatures* cityOptions) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    namespace Seal = Module::Seal;
    auto manager = binder.GetOrBindSingle<Seal::SealManager>();
    // The raw pointers own nothing; the screens rely on the binder's objects outliving their use.
    Seal::SealViews::sealManager = manager.get();
    Seal::SealViews::itemModel = binder.GetOrBindSingle<Module::Inventory::ItemModel>().get();
    Seal::SealViews::seals = binder.GetOrBindSingle<Seal::SubSysSeal>().get();
    // The seal red point of the hero heads follows the worn seals through it.
    binder.BindValue<Seal::SealHeadWatch>(std::make_shared<Seal::SealHeadWatch>(
        manager.get(), Seal::SealViews::itemModel, Seal::SealViews::seals->sealPosChange.get()));
    Seal::SealViews::horoscopeChange = binder.GetOrBindSingle<Seal::HoroscopeChange>();
    Seal::SealViews::userData = binder.GetOrBindSingle<Core::UserData>();
    // The weak copy keeps this callback from extending the life of the user data; level 0 stands
    // for a lord no longer there.
    if (auto user = Seal::SealViews::userData)
        Seal::SealViews::accountLevel = [weak = std::weak_ptr(user)] {
            const auto alive = weak.lock();
            return alive ? static_cast<int>(alive->Account.level) : 0;
        };
    const std::weak_ptr<Module::Hero::HeroModel> heroModel =
        binder.GetOrBindSingle<Module::Hero::HeroModel>();
    // Without a hero model the answer comes from a freshly made one, so the caller still gets a
    // value of the same type.
    Seal::SealViews::cardAttributes = [heroModel] {
        const auto model = heroModel.lock();
        return model ? model->propsFroCard : Module::Hero::HeroModel{}.propsFroCard;
    };
    // The manager is looked up at each call, so one created after this wiring counts too.
    Seal::SealViews::hasSealAnimation = [] {
        return Module::Activity::QuestManager::instance &&
               Module::Activity::QuestManager::instance->hasSealAnimation();
    };
    // The formation window marks the main hero, shows the assisting one and dissolves the pair.
    if (auto* formation = Module::UIFormation::FormationWindowServices::current.get()) {
        const std::weak_ptr<Seal::SealManager> seals = manager;
        formation->mainHero = [seals] {
            const auto alive = seals.lock();
            return alive ? alive->MainHero() : nullptr;
        };
        formation->succorHero = [seals] {
            const auto alive = seals.lock();
            return alive ? alive->SuccorHero() : nullptr;
        };
        formation->reforceSelect = [seals](int mainUid, int succorId) {
            if (const auto alive = seals.lock()) alive->ReforceSelect(mainUid, succorId);
        };
    }
    if (cityOptions)
        cityOptions->openSuccor = [weak = std::weak_ptr(manager)] {
            if (const auto alive = weak.lock()) alive->OpenSuccorView();
        };
}

} // namespace Vek::App
