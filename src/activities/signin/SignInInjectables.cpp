/*
 * Hands the sign-in window's parts to the two registries that create things by name: the manager
 * goes into the type registry as a single model, the views and items into the template components.
 */
#include "activities/signin/SignInInjectables.h"

#include "activities/signin/RegisterAnim.h"
#include "activities/signin/RegisterManager.h"
#include "activities/signin/RegisterPanelView.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Activity {

void RegisterSignInInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<RegisterManager>(registry, "Vek.Module.Activity.RegisterManager",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

// The strings are literals, separate from the C++ class names, so renaming a class leaves its
// lookup name as it was; a changed string must be changed in the templates too.
void RegisterSignInTemplateComponents() {
    UI::RegisterTemplateComponent<RegisterPanelView>("Vek.Module.Activity.RegisterPanelView");
    UI::RegisterTemplateComponent<MonthRegisterItem>("Vek.Module.Activity.MonthRegisterItem");
    UI::RegisterTemplateComponent<MonthRegisterPanelView>("Vek.Module.Activity.MonthRegisterPanelView");
    UI::RegisterTemplateComponent<AddUpRegisterPanelView>("Vek.Module.Activity.AddUpRegisterPanelView");
    UI::RegisterTemplateComponent<AddUpRegisterItem>("Vek.Module.Activity.AddUpRegisterItem");
    UI::RegisterTemplateComponent<RegisterAnim>("Vek.Module.Activity.RegisterAnim");
}

} // namespace Vek::Module::Activity
