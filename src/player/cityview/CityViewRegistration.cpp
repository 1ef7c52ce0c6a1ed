/*
 * Makes the home city's view components available to templates by name and assembles the
 * collaborators those views share. The wiring's constructor copies the given managers into one
 * CityViewServices, adds the signals and services from the context's binder, and publishes the
 * result through the static current pointer. Its destructor withdraws that pointer.
 */
#include "player/cityview/CityViewRegistration.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "heroes/barracks/BarrackTechService.h"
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
#include "pve/tower/TowerService.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/TemplateComponents.h"

#include <cstdlib>

namespace Vek::Module::ImperialCity {

// The strings are the names under which templates ask for a component, so renaming one has to be
// matched in the templates. Run this before a template that uses them is instantiated.
void RegisterCityTemplateComponents() {
    UI::RegisterTemplateComponent<ImperialCityPanelView>("Vek.Module.ImperialCity.ImperialCityPanelView");
    // A cell template may scale its structure's picture ("imageScale": "1.2").
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.ImperialCity.ImperialCityStructureCell",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* cell = node.AddComponent<ImperialCityStructureCell>();
            if (const auto scale = texts.find("imageScale"); scale != texts.end()) {
                char* end = nullptr;
                const float value = std::strtof(scale->second.c_str(), &end);
                // The whole text must be a number above zero: "1.2" is taken, while "1.2x", "0"
                // and an empty text are logged and leave the cell's own scale. The cell is
                // returned in either case, so a bad scale doesn't cost the structure its
                // component.
                if (end != scale->second.c_str() && *end == '\0' && value > 0)
                    cell->imageScale = value;
                else
                    Core::Debugger::LogError("ImperialCityStructureCell: imageScale \"" + scale->second +
                                             "\" is no positive number; the picture keeps its size");
            }
            return cell;
        });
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

// Each input may be null: the part that depends on it is then left at its default or given a
// fallback, and the rest is still wired.
CityViewWiring::CityViewWiring(const CityViewWiringInputs& inputs) {
    services_.service = inputs.service;
    services_.menuManager = inputs.menus;
    // The lambda holds the raw manager pointer, which is why the manager has to outlive this
    // object. Without a manager every structure counts as visible.
    services_.structureVisible = [menus = inputs.menus](std::int32_t structureId) {
        return !menus || menus->CheckICStructureVisibleByICS(structureId);
    };
    services_.now = [] { return Engine::Time::RealtimeSinceStartup(); };
    services_.moudleContext = inputs.context;
    services_.playSound = inputs.playSound;
    services_.loadTemplate = inputs.loadTemplate;
    if (inputs.context) {
        Engine::InjectionBinder* binder = &inputs.context->injectionBinder();
        // Signals are taken from the binder by type, so that the views and the other users of this
        // context meet on the same object.
        services_.userData = binder->GetOrBindSingle<Core::UserData>();
        services_.openOptionView = binder->GetOrBindSingle<ImperialCityOpenOptionViewSignal>();
        services_.closeOptionView = binder->GetOrBindSingle<ImperialCityCloseOptionViewSignal>();
        services_.onClickToOpenMenu = binder->GetOrBindSingle<ImperialCityOnClickToOpenMenu>();
        services_.barrackTechBusyChange = binder->GetOrBindSingle<Core::BarrackTechBusyChangeSignal>();
        services_.countryChooseFinish = binder->GetOrBindSingle<Core::CountryChooseFinishSignal>();
        services_.solarTermsOver = binder->GetOrBindSingle<Core::SolarTermsOverSignal>();
        // The fields for these four services are weak pointers, so the wiring doesn't keep them
        // alive; a view has to lock one and handle an expired result before using it.
        services_.barrackTechService = binder->GetOrBindSingle<BarrackTech::BarrackTechService>();
        services_.globalPVPService = binder->GetOrBindSingle<NationWar::GlobalPVPService>();
        services_.globalPVPExService = binder->GetOrBindSingle<NationWar::GlobalPVPExService>();
        services_.towerService = binder->GetOrBindSingle<TowerService>();
    }
    if (Core::AssetManager* assets = inputs.assets)
        services_.loadText = [assets](const std::string& name, std::function<void(const std::string&)> done) {
            assets->Load(name, false, [done](const std::string&, const Engine::AssetPtr& asset) {
                // A missing asset and one that is not a text both give a null cast, and done then
                // receives an empty string. The callback therefore runs once the load answers,
                // whatever it found.
                const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
                done(text ? text->text() : std::string());
            });
        };
    // Published last, when the fields are filled. The address is that of a member, so this object
    // must stay where it is; copying is deleted for that reason.
    CityViewServices::current = &services_;
}

CityViewWiring::~CityViewWiring() {
    // If another wiring has been published since, its pointer is left in place.
    if (CityViewServices::current == &services_) CityViewServices::current = nullptr;
}

} // namespace Vek::Module::ImperialCity
