#include "activities/shop/events/WorshipWindows.h"

#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipDrag.h"
#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipPanelView.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Worship {

void RegisterWorshipTemplateComponents() {
    UI::RegisterTemplateComponent<WorshipPanelView>("Vek.Module.Worship.WorshipPanelView");
    UI::RegisterTemplateComponent<WorshipItem>("Vek.Module.Worship.WorshipItem");
    UI::RegisterTemplateComponent<WorshipBtn>("Vek.Module.Worship.WorshipBtn");
    UI::RegisterTemplateComponent<WorshipDrag>("Vek.Module.Worship.WorshipDrag");
}

} // namespace Vek::Module::Worship
