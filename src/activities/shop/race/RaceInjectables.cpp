/*
 * Ties the race's classes to the names under which other parts of the program find them. One
 * function enters the service in the type registry, the other enters the window and cell
 * components for the templates; the two share no state and neither calls the other.
 */
#include "activities/shop/race/RaceInjectables.h"

#include "activities/shop/race/HRBetView.h"
#include "activities/shop/race/HRItem.h"
#include "activities/shop/race/HRMap.h"
#include "activities/shop/race/HRRankView.h"
#include "activities/shop/race/HRSpeedRankItem.h"
#include "activities/shop/race/HRTipView.h"
#include "activities/shop/race/HRaceStartView.h"
#include "activities/shop/race/HorseRacingPanelView.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::HorseRacing {

void RegisterRaceInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HorseRacingService>(registry, "Vek.Module.HorseRacing.HorseRacingService",
                                       Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterRaceTemplateComponents() {
    // These strings are what the window templates refer to, so each has to match the template's
    // spelling exactly. Renaming a C++ class does not change its string, and a new component needs
    // a line of its own here.
    UI::RegisterTemplateComponent<HRaceStartView>("Vek.Module.HorseRacing.HRaceStartView");
    // HRaceCell, like HRBetItem and HRRankItem below, has no include of its own: its declaration
    // comes in through the view headers above.
    UI::RegisterTemplateComponent<HRaceCell>("Vek.Module.HorseRacing.HRaceCell");
    UI::RegisterTemplateComponent<HRTipView>("Vek.Module.HorseRacing.HRTipView");
    UI::RegisterTemplateComponent<HRBetView>("Vek.Module.HorseRacing.HRBetView");
    UI::RegisterTemplateComponent<HRBetItem>("Vek.Module.HorseRacing.HRBetItem");
    UI::RegisterTemplateComponent<HorseRacingPanelView>("Vek.Module.HorseRacing.HorseRacingPanelView");
    UI::RegisterTemplateComponent<HRItem>("Vek.Module.HorseRacing.HRItem");
    UI::RegisterTemplateComponent<HRMap>("Vek.Module.HorseRacing.HRMap");
    UI::RegisterTemplateComponent<HRSpeedRankItem>("Vek.Module.HorseRacing.HRSpeedRankItem");
    UI::RegisterTemplateComponent<HRRankView>("Vek.Module.HorseRacing.HRRankView");
    UI::RegisterTemplateComponent<HRRankItem>("Vek.Module.HorseRacing.HRRankItem");
}

} // namespace Vek::Module::HorseRacing
