#include "items/forge/ForgeInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleView.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Forge {

void RegisterForgeInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<AssembleModel>(registry, "Vek.Module.Forge.AssembleModel",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

void RegisterForgeTemplateComponents() {
    UI::RegisterTemplateComponent<AssembleView>("Vek.Module.Forge.AssembleView");
}

} // namespace Vek::Module::Forge
