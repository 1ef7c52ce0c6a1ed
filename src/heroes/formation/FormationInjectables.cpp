/*
 * Enters the formation model, its signals and its commands in the type registry under their full
 * dotted names, so that the context can create them by name.
 */
#include "heroes/formation/FormationInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/formation/FormationCommands.h"
#include "heroes/formation/FormationModel.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::UIFormation {

void RegisterFormationInjectables(Engine::TypeRegistry& registry) {
    // The prefix spells the namespace with dots, and a lookup must use exactly this form.
    const std::string ns = "Vek.Module.UIFormation.";
    Core::AddModel<FormationModel>(registry, ns + "FormationModel",
                                   Core::InjectItemAttribute{.single = true, .autogen = true});
    // The first three signals are the ones the model dispatches; the three view signals after them
    // are those the commands dispatch in answer.
    registry.Add<FormationChangeSignal>(ns + "FormationChangeSignal");
    registry.Add<FormationTechChangeSignal>(ns + "FormationTechChangeSignal");
    registry.Add<FormationHeroChangeSignal>(ns + "FormationHeroChangeSignal");
    registry.Add<FormationViewChangeSignal>(ns + "FormationViewChangeSignal");
    registry.Add<FormationTechViewChangeSignal>(ns + "FormationTechViewChangeSignal");
    registry.Add<FormationHeroViewChangeSignal>(ns + "FormationHeroViewChangeSignal");
    registry.Add<FormationChangeCommand>(ns + "FormationChangeCommand");
    registry.Add<FormationTechChangeCommand>(ns + "FormationTechChangeCommand");
    registry.Add<FormationHeroChangeCommand>(ns + "FormationHeroChangeCommand");
}

} // namespace Vek::Module::UIFormation
