/*
 * Registers the snatch mode's classes by name in two separate places: the model goes into the type
 * registry as a single instance, while the list window's view and its item go to the template
 * components, which need no registry.
 */
#include "activities/shop/events/SnatchInjectables.h"

#include "activities/shop/events/SnatchModel.h"
#include "activities/shop/events/SnatchView.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Snatch {

void RegisterSnatchInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<SnatchModel>(registry, "Vek.Module.Snatch.SnatchModel",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterSnatchTemplateComponents() {
    UI::RegisterTemplateComponent<SnatchView>("Vek.Module.Snatch.SnatchView");
    UI::RegisterTemplateComponent<SnatchItem>("Vek.Module.Snatch.SnatchItem");
}

} // namespace Vek::Module::Snatch
