/*
 * Enters the guide's services in the type registry and its components among the window templates;
 * both functions only register.
 */
#include "guide/newbie/GuideInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guide/data/DataManager.h"
#include "guide/newbie/AutoPipeline.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "guide/scenarios/GuideViews.h"
#include "guide/scenarios/ScenariosManager.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::NewbieGuide {

void RegisterGuideInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    // The strings are lookup keys and need not follow the C++ namespaces, as the two managers
    // show; renaming a class must leave its key alone.
    Core::AddModel<Core::DataManager>(registry, "Vek.Core.DataManager", kSingle);
    Core::AddModel<Scenarios::ScenariosManager>(registry, "Vek.Module.Guide.ScenariosManager", kSingle);
    Core::AddModel<NewbieGuideManager>(registry, "Vek.Module.Guide.NewbieGuideManager", kSingle);
}

void RegisterGuideTemplateComponents() {
    Scenarios::RegisterScenarioTemplateComponents();
    RegisterAutoGuideTemplateComponents();
}

} // namespace Vek::Module::NewbieGuide
