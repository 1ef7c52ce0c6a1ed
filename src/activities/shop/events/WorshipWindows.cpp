/*
 * Binds component classes to the names that templates use for them, so that a template can create
 * them.
 */
#include "activities/shop/events/WorshipWindows.h"

#include "activities/shop/events/SnatchDoors.h"
#include "activities/shop/events/SnatchSoldiers.h"
#include "activities/shop/events/WorshipBtn.h"
#include "activities/shop/events/WorshipDrag.h"
#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipPanelView.h"
#include "activities/shop/events/WorshipSelectItem.h"
#include "activities/shop/events/WorshipSelectPanelView.h"
#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Worship {

// The strings are lookup keys and must match the templates letter for letter. A renamed C++ class
// therefore keeps its old string, and the Snatch types keep their own module prefix although they
// are registered from here.
void RegisterWorshipTemplateComponents() {
    UI::RegisterTemplateComponent<WorshipPanelView>("Vek.Module.Worship.WorshipPanelView");
    UI::RegisterTemplateComponent<WorshipItem>("Vek.Module.Worship.WorshipItem");
    UI::RegisterTemplateComponent<WorshipBtn>("Vek.Module.Worship.WorshipBtn");
    UI::RegisterTemplateComponent<WorshipDrag>("Vek.Module.Worship.WorshipDrag");
    UI::RegisterTemplateComponent<WorshipSelectPanelView>("Vek.Module.Worship.WorshipSelectPanelView");
    UI::RegisterTemplateComponent<WorshipSelectItem>("Vek.Module.Worship.WorshipSelectItem");
    // The snatch screens' gates carry themselves; their screens come with the snatch mode.
    UI::RegisterTemplateComponent<Snatch::SnatchDoorOpen>("Vek.Module.Snatch.SnatchDoorOpen");
    UI::RegisterTemplateComponent<Snatch::SnatchDoor2Open>("Vek.Module.Snatch.SnatchDoor2Open");
    // The small "c" in "closed" is part of the key, unlike the capital in the two "Open" names;
    // the same care applies to "SnatchSolider" below.
    UI::RegisterTemplateComponent<Snatch::SnatchDoor2closed>("Vek.Module.Snatch.SnatchDoor2closed");
    UI::RegisterTemplateComponent<Snatch::SnatchSolider>("Vek.Module.Snatch.SnatchSolider");
}

} // namespace Vek::Module::Worship
