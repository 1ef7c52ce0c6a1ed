#include "activities/shop/race/RaceInjectables.h"

#include "activities/shop/race/HRBetView.h"
#include "activities/shop/race/HRTipView.h"
#include "activities/shop/race/HRaceStartView.h"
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
    UI::RegisterTemplateComponent<HRaceStartView>("Vek.Module.HorseRacing.HRaceStartView");
    UI::RegisterTemplateComponent<HRaceCell>("Vek.Module.HorseRacing.HRaceCell");
    UI::RegisterTemplateComponent<HRTipView>("Vek.Module.HorseRacing.HRTipView");
    UI::RegisterTemplateComponent<HRBetView>("Vek.Module.HorseRacing.HRBetView");
    UI::RegisterTemplateComponent<HRBetItem>("Vek.Module.HorseRacing.HRBetItem");
}

} // namespace Vek::Module::HorseRacing
