#include "player/cityview/CityViewRegistration.h"

#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/account/UserData.h"
#include "player/cityview/ImperialCityAnimationEvent.h"
#include "player/cityview/ImperialCityMerchant.h"
#include "player/cityview/ImperialCityOptionCell.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/cityview/ImperialCitySoldierAnimation.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/ImperialCityStructureEffect.h"
#include "player/cityview/ImperialCityStructureTips.h"
#include "player/cityview/ImperialCityUnlockCell.h"
#include "player/cityview/ImperialCityUpLevelPanelView.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::ImperialCity {

void RegisterCityTemplateComponents() {
    UI::RegisterTemplateComponent<ImperialCityPanelView>("Vek.Module.ImperialCity.ImperialCityPanelView");
    UI::RegisterTemplateComponent<ImperialCityStructureCell>(
        "Vek.Module.ImperialCity.ImperialCityStructureCell");
    UI::RegisterTemplateComponent<ImperialCityMerchant>("Vek.Module.ImperialCity.ImperialCityMerchant");
    UI::RegisterTemplateComponent<ImperialCityOptionView>("Vek.Module.ImperialCity.ImperialCityOptionView");
    UI::RegisterTemplateComponent<ImperialCityOptionCell>("Vek.Module.ImperialCity.ImperialCityOptionCell");
    UI::RegisterTemplateComponent<ImperialCitySoldierAnimation>(
        "Vek.Module.ImperialCity.ImperialCitySoldierAnimation");
    UI::RegisterTemplateComponent<ImperialCityAnimationEvent>(
        "Vek.Module.ImperialCity.ImperialCityAnimationEvent");
    UI::RegisterTemplateComponent<ImperialCityStructureEffect>(
        "Vek.Module.ImperialCity.ImperialCityStructureEffect");
    UI::RegisterTemplateComponent<ImperialCityUnlockCell>("Vek.Module.ImperialCity.ImperialCityUnlockCell");
    UI::RegisterTemplateComponent<ImperialCityStructureTips>(
        "Vek.Module.ImperialCity.ImperialCityStructureTips");
    UI::RegisterTemplateComponent<ImperialCityUpLevelPanelView>(
        "Vek.Module.ImperialCity.ImperialCityUpLevelPanelView");
}

CityViewWiring::CityViewWiring(const CityViewWiringInputs& inputs) {
    services_.service = inputs.service;
    services_.menuManager = inputs.menus;
    services_.structureVisible = [menus = inputs.menus](std::int32_t structureId) {
        return !menus || menus->CheckICStructureVisibleByICS(structureId);
    };
    services_.now = [] { return Engine::Time::RealtimeSinceStartup(); };
    services_.binder = inputs.binder;
    services_.playSound = inputs.playSound;
    services_.barrackResearchLeft = inputs.barrackResearchLeft;
    services_.loadTemplate = inputs.loadTemplate;
    if (Engine::InjectionBinder* binder = inputs.binder) {
        services_.userData = binder->GetOrBindSingle<Core::UserData>();
        services_.openOptionView = binder->GetOrBindSingle<ImperialCityOpenOptionViewSignal>();
        services_.closeOptionView = binder->GetOrBindSingle<ImperialCityCloseOptionViewSignal>();
        services_.onClickToOpenMenu = binder->GetOrBindSingle<ImperialCityOnClickToOpenMenu>();
        services_.barrackTechBusyChange = binder->GetOrBindSingle<Core::BarrackTechBusyChangeSignal>();
        services_.countryChooseFinish = binder->GetOrBindSingle<Core::CountryChooseFinishSignal>();
        services_.solarTermsOpen = binder->GetOrBindSingle<Core::SolarTermsOpenSignal>();
        services_.solarTermsOver = binder->GetOrBindSingle<Core::SolarTermsOverSignal>();
    }
    if (Core::AssetManager* assets = inputs.assets)
        services_.loadText = [assets](const std::string& name, std::function<void(const std::string&)> done) {
            assets->Load(name, false, [done](const std::string&, const Engine::AssetPtr& asset) {
                const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
                done(text ? text->text() : std::string());
            });
        };
    CityViewServices::current = &services_;
}

CityViewWiring::~CityViewWiring() {
    if (CityViewServices::current == &services_) CityViewServices::current = nullptr;
}

} // namespace Vek::Module::ImperialCity
