#include "player/farmview/FarmViewRegistration.h"

#include "engine/scene/GameObject.h"

#include "player/farmview/FarmBatchPlantView.h"
#include "player/farmview/FarmFieldWindows.h"
#include "player/farmview/FarmHarvestBubble.h"
#include "player/farmview/FarmHarvestResult.h"
#include "player/farmview/FarmPlantView.h"
#include "player/farmview/FarmlandBlock.h"
#include "player/farmview/FarmlandView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Farmland {

void RegisterFarmTemplateComponents() {
    UI::RegisterTemplateComponent<FarmlandView>("Vek.Module.Farmland.FarmlandView");
    UI::RegisterTemplateComponent<FarmlandBlock>("Vek.Module.Farmland.FarmlandBlock");
    UI::RegisterTemplateComponent<FarmHarvestBubble>("Vek.Module.Farmland.FarmHarvestBubble");
    UI::RegisterTemplateComponent<FarmHarvestResult>("Vek.Module.Farmland.FarmHarvestResult");
    UI::RegisterTemplateComponent<FarmPlantView>("Vek.Module.Farmland.FarmPlantView");
    UI::RegisterTemplateComponent<FarmInstantView>("Vek.Module.Farmland.FarmInstantView");
    UI::RegisterTemplateComponent<FarmLevupView>("Vek.Module.Farmland.FarmLevupView");
    UI::RegisterTemplateComponent<FarmBatchPlantView>("Vek.Module.Farmland.FarmBatchPlantView");
}

} // namespace Vek::Module::Farmland
