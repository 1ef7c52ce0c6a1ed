/*
 * Registers the master skill service as a model, and its init, update and equip signals as plain
 * types, each under its full dotted name. The service is marked single and autogen; the signals
 * are added with a name only.
 */
#include "heroes/lordskills/MasterSkillInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::MasterSkill {

void RegisterMasterSkillInjectables(Engine::TypeRegistry& registry) {
    const std::string ns = "Vek.Module.MasterSkill.";
    Core::AddModel<MasterSkillService>(registry, ns + "MasterSkillService",
                                       Core::InjectItemAttribute{.single = true, .autogen = true});
    registry.Add<MasterSkillInitSignal>(ns + "MasterSkillInitSignal");
    registry.Add<MasterSkillUpdateSignal>(ns + "MasterSkillUpdateSignal");
    registry.Add<MasterSkillEquipSignal>(ns + "MasterSkillEquipSignal");
}

} // namespace Vek::Module::MasterSkill
