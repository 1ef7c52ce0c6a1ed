#include "activities/shop/race/RaceInjectables.h"

#include "activities/shop/race/HRBetView.h"
#include "activities/shop/race/HRTipView.h"
#include "activities/shop/race/HRaceStartView.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Horse {

void RegisterRaceInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HorseRacingService>(registry, "Vek.Module.Horse.HorseRacingService",
                                       Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterRaceTemplateComponents() {
    UI::RegisterTemplateComponent<HRaceStartView>("Vek.Module.Horse.HRaceStartView");
    UI::RegisterTemplateComponent<HRaceCell>("Vek.Module.Horse.HRaceCell");
    UI::RegisterTemplateComponent<HRTipView>("Vek.Module.Horse.HRTipView");
    UI::RegisterTemplateComponent<HRBetView>("Vek.Module.Horse.HRBetView");
    UI::RegisterTemplateComponent<HRBetItem>("Vek.Module.Horse.HRBetItem");
}

} // namespace Vek::Module::Horse
