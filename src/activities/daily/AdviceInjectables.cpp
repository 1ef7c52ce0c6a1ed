/*
 * Makes the advice service and its views known by name: the manager goes into the type registry as
 * a model, the views and items become template components.
 */
#include "activities/daily/AdviceInjectables.h"

#include "activities/daily/AdviceManager.h"
#include "activities/daily/AdviceViews.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Activity {

void RegisterAdviceInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<AdviceManager>(registry, "Vek.Module.Activity.AdviceManager",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

// Each string is the name by which a window template refers to the component, so it has to match
// the template letter for letter and stay the same when the C++ class is renamed.
void RegisterAdviceTemplateComponents() {
    UI::RegisterTemplateComponent<AdvicePanelView>("Vek.Module.Activity.AdvicePanelView");
    UI::RegisterTemplateComponent<AdviceTitleItem>("Vek.Module.Activity.AdviceTitleItem");
    UI::RegisterTemplateComponent<AqItem>("Vek.Module.Activity.AqItem");
    UI::RegisterTemplateComponent<AqView>("Vek.Module.Activity.AqView");
    UI::RegisterTemplateComponent<AdviceRightView>("Vek.Module.Activity.AdviceRightView");
    UI::RegisterTemplateComponent<AdviceLeftItem>("Vek.Module.Activity.AdviceLeftItem");
    UI::RegisterTemplateComponent<AdviceLargeItem>("Vek.Module.Activity.AdviceLargeItem");
    UI::RegisterTemplateComponent<AdviceSmallItem>("Vek.Module.Activity.AdviceSmallItem");
    UI::RegisterTemplateComponent<AdviceIem>("Vek.Module.Activity.AdviceIem");
}

} // namespace Vek::Module::Activity
