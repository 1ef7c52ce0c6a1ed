#include "player/cityview/CityViewRegistration.h"

#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/account/UserData.h"
#include "player/cityview/ImperialCityOptionCell.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/ImperialCityUpLevelPanelView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::ImperialCity {
namespace {

template <class T>
void Component(std::string fullName) {
    if (UI::FindTemplateComponent(fullName) == nullptr)
        UI::RegisterTemplateComponent(std::move(fullName),
                                      [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}

} // namespace

void RegisterCityTemplateComponents() {
    Component<ImperialCityPanelView>("Vek.Module.ImperialCity.ImperialCityPanelView");
    Component<ImperialCityStructureCell>("Vek.Module.ImperialCity.ImperialCityStructureCell");
    Component<ImperialCityOptionView>("Vek.Module.ImperialCity.ImperialCityOptionView");
    Component<ImperialCityOptionCell>("Vek.Module.ImperialCity.ImperialCityOptionCell");
    Component<ImperialCityUpLevelPanelView>("Vek.Module.ImperialCity.ImperialCityUpLevelPanelView");
}

CityViewWiring::CityViewWiring(const CityViewWiringInputs& inputs) {
    services_.service = inputs.service;
    services_.menuManager = inputs.menus;
    services_.now = [] { return Engine::Time::RealtimeSinceStartup(); };
    if (Engine::InjectionBinder* binder = inputs.binder) {
        services_.userData = binder->GetOrBindSingle<Core::UserData>();
        services_.openOptionView = binder->GetOrBindSingle<ImperialCityOpenOptionViewSignal>();
        services_.closeOptionView = binder->GetOrBindSingle<ImperialCityCloseOptionViewSignal>();
        services_.onClickToOpenMenu = binder->GetOrBindSingle<ImperialCityOnClickToOpenMenu>();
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
