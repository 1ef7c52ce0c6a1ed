/*
 * Makes the two lord-skill tables known to the configuration manager and lists their row classes.
 */
#include "heroes/lordskills/MasterSkillTables.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <string>

namespace Vek::Module::MasterSkill {
void RegisterMasterSkillTables(Core::ConfigManager& manager) {
    manager.Register<MasterSkillConfig>();
    manager.Register<MasterSkillGridConfig>();
}

// The array is static, so the returned span stays valid after the call.
std::span<const Core::RowClassInfo> MasterSkillRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<MasterSkillConfig>(),
                                                  Core::RowClassInfoOf<MasterSkillGridConfig>()};
    return kClasses;
}

} // namespace Vek::Module::MasterSkill
