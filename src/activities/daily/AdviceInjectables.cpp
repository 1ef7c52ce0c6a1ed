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

void RegisterAdviceTemplateComponents() {
    UI::RegisterTemplateComponent<AdvicePanelView>("Vek.Module.Activity.AdvicePanelView");
    UI::RegisterTemplateComponent<AdviceTitleItem>("Vek.Module.Activity.AdviceTitleItem");
    UI::RegisterTemplateComponent<AqItem>("Vek.Module.Activity.AqItem");
}

} // namespace Vek::Module::Activity
